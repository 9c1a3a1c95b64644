// MixerAudio: the game's audio output: a SoundMixer on an SDL audio device. A clip is the file
// NAME.wav in the clip folder; an effect is loaded whole on first use and kept, a music track is
// read from its file as it plays. A clip whose file is missing or unreadable is logged once and
// stays silent; a device that cannot open plays nothing and says so once. Enough voices are
// mixed that a burst of key presses never cuts an effect short. Closing the device waits for
// SDL's audio thread to play out its buffers; BeginClose lets that run on a thread of its own
// while the program takes down the rest.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "SoundMixer.h"
#include "platform/Audio.h"

namespace topten {

class MixerAudio : public AudioOutput {
  public:
    explicit MixerAudio(std::filesystem::path clipFolder);
    // Where `clip` is looked for in `clipFolder`.
    static std::filesystem::path ClipFile(const std::filesystem::path& clipFolder,
                                          const std::string& clip) {
        return clipFolder / (clip + ".wav");
    }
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
    // SDL's audio thread asks for the next samples.
    static void Fill(void* self, Uint8* stream, int bytes);
    // The clip's reader, or nullopt (logged the first time) when its file is missing or bad.
    std::optional<WavReader> Open(const std::string& clip);
    // The effect read whole on first use; null, and kept so, when it cannot be had.
    SoundMixer::Samples Effect(const std::string& clip);

    std::filesystem::path clipFolder_;
    SDL_AudioDeviceID device_ = 0;
    std::string openError_;
    Log* log_ = nullptr;
    SoundMixer mixer_;
    std::map<std::string, SoundMixer::Samples> effects_;
    std::set<std::string> reported_;  // clips already logged as silent
    std::thread closing_;             // closing the device, once BeginClose ran
};

}  // namespace topten
