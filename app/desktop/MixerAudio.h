// MixerAudio: the game's audio output on SDL2_mixer. A clip is the file NAME.ogg or NAME.wav in
// the clip folder, loaded on first use; a clip without a file, or a device that cannot open,
// plays nothing and says nothing.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace topten {

class MixerAudio : public AudioOutput {
  public:
    explicit MixerAudio(std::filesystem::path clipFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayOneShot(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;

  private:
    struct MixerDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;

    // The clip's file, or an empty path when it has none.
    std::filesystem::path ClipFile(const std::string& clip) const;

    std::filesystem::path clipFolder_;
    bool open_ = false;
    std::map<std::string, ChunkPtr> chunks_;  // null where the clip has no usable file
    MusicPtr music_;
};

}  // namespace topten
