// Audio: what the game asks of the sound device, by clip name.
//   AudioOutput    - interface: one-shot clips that overlap freely, and one music track
//   RecordingAudio - stand-in that records every call (tests, headless runs); it can also log a
//                    line "sound: NAME" for each one-shot, for scripts that read the log
#pragma once

#include <string>
#include <vector>

namespace topten {

class Log;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Plays `clip` once at `volume` (0..1), over the music and any other one-shot.
    virtual void PlayOneShot(const std::string& clip, float volume) = 0;
    // Starts `clip` from its beginning, replacing the music that played.
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // The music's volume (0..1), kept across tracks; 0 plays on silently.
    virtual void SetMusicVolume(float volume) = 0;
    // The engine hands over its log as soon as it has one, for problems worth reporting.
    virtual void SetLog(Log& log) { (void)log; }
};

class RecordingAudio : public AudioOutput {
  public:
    explicit RecordingAudio(bool logOneShots = false) : logOneShots_(logOneShots) {}

    void PlayOneShot(const std::string& clip, float volume) override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetLog(Log& log) override { log_ = &log; }

    // Every call in order: "PlayOneShot NAME", "PlayMusic NAME", "StopMusic",
    // "SetMusicVolume 0.5".
    const std::vector<std::string>& Calls() const { return calls_; }
    // The clip playing now, empty when stopped.
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }

  private:
    std::vector<std::string> calls_;
    std::string music_;
    float musicVolume_ = 1;
    bool logOneShots_;
    Log* log_ = nullptr;
};

}  // namespace topten
