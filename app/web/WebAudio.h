// WebAudio: the game's audio in the browser, which lets a page make sound only after the player
// touched it. Until Unlock() (the first touch, click or key) nothing plays; then the mixer
// opens. The sounds arrive after the game is playable (fetched and decoded by the page, see
// index.html): an effect asked for before its file is there is skipped, a track starts when its
// file arrives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "MixerAudio.h"
#include "platform/Audio.h"

namespace topten {

class WebAudio : public AudioOutput {
  public:
    explicit WebAudio(std::filesystem::path clipFolder) : clipFolder_(std::move(clipFolder)) {}

    void Unlock();
    bool unlocked() const { return mixer_ != nullptr; }
    // Once a frame: starts the music asked for as soon as the tracks have arrived.
    void Update();

    void PlayOneShot(const std::string& clip, float volume) override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetLog(Log& log) override;

  private:
    // The clip's file is in the clip folder (the page writes each one whole).
    bool TrackArrived(const std::string& clip) const;

    std::filesystem::path clipFolder_;
    std::unique_ptr<MixerAudio> mixer_;
    Log* log_ = nullptr;
    std::string music_;  // the track asked for; empty when stopped
    bool loop_ = false;
    bool musicStarted_ = false;  // music_ has been handed to the mixer
    float musicVolume_ = 1;
};

}  // namespace topten
