// WebAudio: the game's audio in the browser, which lets a page make sound only after the player
// touched it. Until Unlock() (the first touch, click or key) calls are remembered, not played:
// then the mixer opens and the music asked for so far starts.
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

    void PlayOneShot(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;

  private:
    std::filesystem::path clipFolder_;
    std::unique_ptr<MixerAudio> mixer_;
    std::string music_;  // asked for before the unlock
    bool musicMuted_ = false;
};

}  // namespace topten
