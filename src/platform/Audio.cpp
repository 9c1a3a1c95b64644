// Audio: the recording stand-in.
#include "platform/Audio.h"

#include <sstream>

#include "platform/Log.h"

namespace topten {

// The volume is left out of the record, so calls that differ only in volume look alike.
void RecordingAudio::PlayOneShot(const std::string& clip, float) {
    calls_.push_back("PlayOneShot " + clip);
    // `log_` stays null until SetLog is called.
    if (logOneShots_ && log_) {
        log_->Plain("sound: " + clip);
    }
}

void RecordingAudio::PlayMusic(const std::string& clip, bool) {
    music_ = clip;
    calls_.push_back("PlayMusic " + clip);
}

void RecordingAudio::StopMusic() {
    music_.clear();
    calls_.push_back("StopMusic");
}

// Stream formatting keeps the number short: 0.5 is recorded as "SetMusicVolume 0.5".
void RecordingAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    std::ostringstream call;
    call << "SetMusicVolume " << volume;
    calls_.push_back(call.str());
}

}  // namespace topten
