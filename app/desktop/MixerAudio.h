// MixerAudio: the game's audio output on SDL2_mixer. A clip is the file NAME.wav (or NAME.ogg) in
// the clip folder, loaded on first use. A clip whose file is missing or unreadable is logged once
// and stays silent; a device that cannot open plays nothing and says so once. Enough channels
// are mixed that a burst of key presses never cuts an effect short. Closing the device waits
// for SDL's audio thread to play out two buffers; BeginClose lets that run on a thread of its own
// while the program takes down the rest.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/Audio.h"

namespace topten {

class MixerAudio : public AudioOutput {
  public:
    explicit MixerAudio(std::filesystem::path clipFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Silences everything at once and starts closing the device; nothing plays after. The
    // destructor finishes the close (or does all of it when this was not called).
    void BeginClose();

    void PlayOneShot(const std::string& clip, float volume) override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetLog(Log& log) override;

  private:
    struct MixerDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;

    // The clip's file, or an empty path when it has none.
    std::filesystem::path ClipFile(const std::string& clip) const;
    // The clip loaded by `load` on first use, or null (logged on the first try) when it cannot
    // be had; either way the answer is kept.
    template <class Ptr, class Loader>
    typename Ptr::pointer Load(std::map<std::string, Ptr>& loaded, const std::string& clip,
                               Loader load) {
        auto found = loaded.find(clip);
        if (found == loaded.end()) {
            const std::filesystem::path file = ClipFile(clip);
            Ptr item(file.empty() ? nullptr : load(file.c_str()));
            if (!item) {
                ReportMissing(clip, file);
            }
            found = loaded.emplace(clip, std::move(item)).first;
        }
        return found->second.get();
    }
    void ReportMissing(const std::string& clip, const std::filesystem::path& file);

    std::filesystem::path clipFolder_;
    bool open_ = false;
    std::string openError_;
    Log* log_ = nullptr;
    std::map<std::string, ChunkPtr> chunks_;  // null where the clip has no usable file
    std::map<std::string, MusicPtr> tracks_;  // the same for music, kept for switching back
    std::thread closing_;                     // closing the device, once BeginClose ran
};

}  // namespace topten
