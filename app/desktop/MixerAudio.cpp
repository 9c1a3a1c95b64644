// MixerAudio: the mixer device's lifetime, clip lookup and playback.
#include "MixerAudio.h"

#include <SDL.h>

#include <system_error>

namespace topten {

namespace {

// A buffer of 512 sample frames: 12 ms from a tap to its sound, and closing the device, which
// waits for SDL's audio thread to drain two buffers, takes ~35 ms instead of ~110.
constexpr int kFrequency = 44100, kChannels = 2, kChunkBytes = 512;

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path clipFolder) : clipFolder_(std::move(clipFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    open_ = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) == 0;
    if (!open_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

MixerAudio::~MixerAudio() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path MixerAudio::ClipFile(const std::string& clip) const {
    std::error_code ec;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = clipFolder_ / (clip + extension);
        if (std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return {};
}

void MixerAudio::PlayOneShot(const std::string& clip) {
    if (!open_) {
        return;
    }
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) {
        const std::filesystem::path file = ClipFile(clip);
        found = chunks_.emplace(clip, file.empty() ? nullptr : Mix_LoadWAV(file.c_str())).first;
    }
    if (found->second) {
        Mix_PlayChannel(-1, found->second.get(), 0);
    }
}

void MixerAudio::PlayMusic(const std::string& clip) {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    const std::filesystem::path file = ClipFile(clip);
    music_.reset(file.empty() ? nullptr : Mix_LoadMUS(file.c_str()));
    if (music_) {
        Mix_PlayMusic(music_.get(), -1);
    }
}

void MixerAudio::StopMusic() {
    if (open_) {
        Mix_HaltMusic();
    }
}

void MixerAudio::SetMusicMuted(bool muted) {
    if (open_) {
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
    }
}

}  // namespace topten
