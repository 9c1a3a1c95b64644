// Audio: what the game asks of the sound device.
//   AudioOutput    - interface: one-shot clips and one music track, by clip name
//   RecordingAudio - stand-in that records every call (tests, headless runs)
#pragma once

#include <string>
#include <vector>

namespace topten {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const std::string& clip) = 0;
    // Starts `clip` from its beginning, replacing the music that played.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

class RecordingAudio : public AudioOutput {
  public:
    void PlayOneShot(const std::string& clip) override { calls_.push_back("PlayOneShot " + clip); }
    void PlayMusic(const std::string& clip) override {
        music_ = clip;
        calls_.push_back("PlayMusic " + clip);
    }
    void StopMusic() override {
        music_.clear();
        calls_.push_back("StopMusic");
    }
    void SetMusicMuted(bool muted) override {
        musicMuted_ = muted;
        calls_.push_back(muted ? "SetMusicMuted on" : "SetMusicMuted off");
    }

    // Every call in order, e.g. "PlayOneShot click", "PlayMusic menu", "StopMusic".
    const std::vector<std::string>& Calls() const { return calls_; }
    // The clip playing now, empty when stopped.
    const std::string& music() const { return music_; }
    bool musicMuted() const { return musicMuted_; }

  private:
    std::vector<std::string> calls_;
    std::string music_;
    bool musicMuted_ = false;
};

}  // namespace topten
