// AudioSource: clip, play, stop and mute, forwarded to the audio output.
#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace topten {

void AudioSource::SetClip(const std::string& clip) {
    // Setting the same clip again lets it play on.
    if (clip == clip_) {
        return;
    }
    Stop();
    clip_ = clip;
}

void AudioSource::Play() {
    if (clip_.empty()) {
        return;
    }
    // Sent before the clip starts, so a muted source makes no sound at first.
    ApplyVolume();
    engine().audio().PlayMusic(clip_, loop);
    playing_ = true;
}

void AudioSource::Stop() {
    // The output has a single music track; a source that is not playing must not stop another's.
    if (playing_) {
        engine().audio().StopMusic();
        playing_ = false;
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    engine().audio().SetMusicVolume(mute_ ? 0.0f : volume);
}

AudioSource::~AudioSource() {
    Stop();
}

}  // namespace topten
