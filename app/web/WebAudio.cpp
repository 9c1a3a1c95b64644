// WebAudio: nothing until the first touch, then the mixer; each sound once its file is here.
#include "WebAudio.h"

#include <system_error>

namespace topten {

// Keeps the wanted music, volume and log while there is no mixer and hands them over when Unlock()
// creates it; effects asked for earlier are dropped, not queued. PlayMusic() records the track,
// and Update() starts it once both mixer and file are there.
void WebAudio::Unlock() {
    if (mixer_) {
        return;
    }
    mixer_ = std::make_unique<MixerAudio>(clipFolder_);
    if (log_ != nullptr) {
        mixer_->SetLog(*log_);
    }
    mixer_->SetMusicVolume(musicVolume_);
    Update();
}

bool WebAudio::TrackArrived(const std::string& clip) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(MixerAudio::ClipFile(clipFolder_, clip), ec);
}

void WebAudio::Update() {
    // musicStarted_ keeps the call made each frame from restarting the track, and spares the file
    // lookup afterwards.
    if (!musicStarted_ && !music_.empty() && mixer_ && TrackArrived(music_)) {
        musicStarted_ = true;
        mixer_->PlayMusic(music_, loop_);
    }
}

void WebAudio::PlayOneShot(const std::string& clip, float volume) {
    // An effect asked for before its file arrived is skipped, not remembered as missing.
    if (mixer_ && TrackArrived(clip)) {
        mixer_->PlayOneShot(clip, volume);
    }
}

void WebAudio::PlayMusic(const std::string& clip, bool loop) {
    music_ = clip;
    loop_ = loop;
    musicStarted_ = false;
    if (mixer_) {
        mixer_->StopMusic();
    }
    Update();
}

void WebAudio::StopMusic() {
    // Also cancels a track still waiting for its file.
    music_.clear();
    if (mixer_) {
        mixer_->StopMusic();
    }
}

void WebAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer_) {
        mixer_->SetMusicVolume(volume);
    }
}

void WebAudio::SetLog(Log& log) {
    log_ = &log;
    if (mixer_) {
        mixer_->SetLog(log);
    }
}

}  // namespace topten
