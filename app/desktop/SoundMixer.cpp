// SoundMixer: voices and the music summed at their volumes, clipped to 16 bits.
#include "SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace topten {

// Sums the playing effects and one music track in 32 bits, then scales the result back to 16. Play
// and PlayMusic only set sounds up; Mix moves them forward and drops those that have ended, which
// is what frees a voice for the next Play.
bool SoundMixer::Play(Samples effect, float volume) {
    if (!effect || effect->empty()) {
        return true;  // nothing to hear
    }
    if (playing_.size() >= voices_) {
        return false;
    }
    playing_.push_back({std::move(effect), 0, ToVolume(volume)});
    return true;
}

void SoundMixer::PlayMusic(WavReader track, bool loop) {
    music_.emplace(std::move(track));
    loop_ = loop;
}

int SoundMixer::ToVolume(float volume) {
    // A volume of 0.5 becomes 128; values outside 0..1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
}

void SoundMixer::SetMusicVolume(float volume) {
    musicVolume_ = ToVolume(volume);
}

void SoundMixer::StopAll() {
    playing_.clear();
    music_.reset();
}

void SoundMixer::Mix(Sint16* out, int count) {
    const auto samples = static_cast<std::size_t>(std::max(0, count));
    sum_.assign(samples, 0);
    for (Voice& voice : playing_) {
        const std::size_t n = std::min(samples, voice.samples->size() - voice.position);
        const Sint16* from = voice.samples->data() + voice.position;
        for (std::size_t i = 0; i < n; ++i) {
            sum_[i] += from[i] * voice.volume;
        }
        voice.position += n;
    }
    // Voices that stay have samples left, so the subtraction above cannot wrap below zero on the
    // next call.
    std::erase_if(playing_,
                  [](const Voice& voice) { return voice.position >= voice.samples->size(); });
    if (music_) {
        musicPiece_.resize(samples);
        const int got = music_->Read(musicPiece_.data(), count, loop_);
        for (int i = 0; i < got; ++i) {
            sum_[static_cast<std::size_t>(i)] +=
                musicPiece_[static_cast<std::size_t>(i)] * musicVolume_;
        }
        if (got < count) {
            music_.reset();  // played to its end
        }
    }
    // Clipping waits for the full sum: two samples of 20000 at full volume add up to 10240000,
    // which is 40000 after the division and is clipped to 32767.
    for (std::size_t i = 0; i < samples; ++i) {
        out[i] = static_cast<Sint16>(std::clamp(sum_[i] / kFullVolume, -32768, 32767));
    }
}

}  // namespace topten
