// SoundMixer: the game's sounds mixed into one stream of the mixer's format (see WavReader.h),
// with no device of its own: effects that overlap freely, each at its own volume, over one music
// track, read from its file as it plays. The audio device's callback calls Mix; whoever owns it
// keeps the other calls from running at the same time.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "WavReader.h"

namespace topten {

class SoundMixer {
  public:
    using Samples = std::shared_ptr<const std::vector<Sint16>>;

    // At most `voices` effects at once.
    explicit SoundMixer(int voices) : voices_(static_cast<std::size_t>(voices)) {}

    // Starts the effect at `volume` (0..1); false, and nothing starts, when every voice is busy.
    bool Play(Samples effect, float volume);
    // Replaces the music with `track`, from where it is.
    void PlayMusic(WavReader track, bool loop);
    void StopMusic() { music_.reset(); }
    // Kept across tracks; 0 plays on silently.
    void SetMusicVolume(float volume);
    void StopAll();
    bool musicPlaying() const { return music_.has_value(); }

    void Mix(Sint16* out, int count);

  private:
    static constexpr int kFullVolume = 256;
    struct Voice {
        Samples samples;
        std::size_t position = 0;
        int volume = 0;  // 0..kFullVolume
    };
    static int ToVolume(float volume);

    std::size_t voices_;
    std::vector<Voice> playing_;
    std::optional<WavReader> music_;
    bool loop_ = false;
    int musicVolume_ = kFullVolume;
    std::vector<Sint32> sum_;
    std::vector<Sint16> musicPiece_;
};

}  // namespace topten
