// WebAudio: calls held until the first touch, then passed to the mixer.
#include "WebAudio.h"

namespace topten {

void WebAudio::Unlock() {
    if (mixer_) {
        return;
    }
    mixer_ = std::make_unique<MixerAudio>(clipFolder_);
    mixer_->SetMusicMuted(musicMuted_);
    if (!music_.empty()) {
        mixer_->PlayMusic(music_);
    }
}

void WebAudio::PlayOneShot(const std::string& clip) {
    if (mixer_) {
        mixer_->PlayOneShot(clip);
    }
}

void WebAudio::PlayMusic(const std::string& clip) {
    music_ = clip;
    if (mixer_) {
        mixer_->PlayMusic(clip);
    }
}

void WebAudio::StopMusic() {
    music_.clear();
    if (mixer_) {
        mixer_->StopMusic();
    }
}

void WebAudio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (mixer_) {
        mixer_->SetMusicMuted(muted);
    }
}

}  // namespace topten
