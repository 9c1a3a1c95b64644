// MixerAudio: the mixer device's lifetime, clip lookup and playback.
#include "MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "platform/Log.h"

namespace topten {

namespace {

// A buffer of 512 sample frames: 12 ms from a tap to its sound, and closing the device, which
// waits for SDL's audio thread to drain two buffers, takes ~25 ms.
constexpr int kFrequency = 44100, kChannels = 2, kChunkBytes = 512;
// Key presses 80 ms apart over effects up to 0.6 s long overlap by eight at most; twice that
// leaves room for the other effects of the moment.
constexpr int kMixChannels = 24;

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// The file's effect, or null. The file is closed here rather than by the mixer, which leaves a
// file it cannot read open.
Mix_Chunk* LoadEffect(const char* file) {
    SDL_RWops* source = SDL_RWFromFile(file, "rb");
    if (!source) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path clipFolder) : clipFolder_(std::move(clipFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
        return;
    }
    open_ = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) == 0;
    if (!open_) {
        openError_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixChannels);
}

MixerAudio::~MixerAudio() {
    BeginClose();
    if (!closing_.joinable()) {
        return;  // the device never opened
    }
    closing_.join();
    // Only now: the mixer may have been reading them until its device closed.
    chunks_.clear();
    tracks_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::BeginClose() {
    if (!open_) {
        return;
    }
    open_ = false;  // every call from here on plays nothing
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    closing_ = std::thread([] { Mix_CloseAudio(); });
}

void MixerAudio::SetLog(Log& log) {
    log_ = &log;
    if (!open_) {
        log.Plain("Sound is off: the audio device cannot open: " + openError_);
    }
}

// Runs once per clip, since the failed load is kept.
void MixerAudio::ReportMissing(const std::string& clip, const std::filesystem::path& file) {
    if (log_) {
        log_->Error("Sound clip " + clip + " stays silent: " +
                    (file.empty() ? "no file in " + clipFolder_.string()
                                  : file.string() + ": " + Mix_GetError()));
    }
}

std::filesystem::path MixerAudio::ClipFile(const std::string& clip) const {
    std::error_code ec;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = clipFolder_ / (clip + extension);
        if (std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return {};
}

void MixerAudio::PlayOneShot(const std::string& clip, float volume) {
    if (!open_) {
        return;
    }
    if (Mix_Chunk* chunk = Load(chunks_, clip, LoadEffect)) {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop) {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    if (Mix_Music* music = Load(tracks_, clip, Mix_LoadMUS)) {
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void MixerAudio::StopMusic() {
    if (open_) {
        Mix_HaltMusic();
    }
}

void MixerAudio::SetMusicVolume(float volume) {
    if (open_) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

}  // namespace topten
