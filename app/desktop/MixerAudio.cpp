// MixerAudio: the device's lifetime, clip lookup and the calls into the mixer.
#include "MixerAudio.h"

#include <array>
#include <system_error>
#include <utility>

#include "platform/Log.h"

#ifdef TOPTEN_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace topten {

namespace {

// A buffer of 256 samples: 12 ms from a tap to its sound, and closing the device, which waits
// for SDL's audio thread to play out its buffers, takes ~25 ms.
constexpr int kBufferSamples = 256;
// Key presses 80 ms apart over effects up to 0.6 s long overlap by eight at most; three times
// that leaves room for the other effects of the moment.
constexpr int kVoices = 24;

// Holds SDL's audio thread off the mixer while it lives.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

// Without a sound card ALSA writes nine lines of its own to the console while SDL looks for a
// device; the one line the game logs says all a player needs ("Sound is off: ...").
class QuietAlsa {
  public:
#ifdef TOPTEN_HAS_ALSA
    QuietAlsa() {
        snd_lib_error_set_handler(Ignore);
    }
    ~QuietAlsa() {
        snd_lib_error_set_handler(nullptr);
    }

  private:
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
#endif
};

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path clipFolder)
    : clipFolder_(std::move(clipFolder)), mixer_(kVoices) {
    [[maybe_unused]] const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = Fill;
    wanted.userdata = this;
    // SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        openError_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

MixerAudio::~MixerAudio() {
    BeginClose();
    if (!closing_.joinable()) {
        return;  // the device never opened
    }
    closing_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::BeginClose() {
    if (device_ == 0) {
        return;
    }
    {
        DeviceLock lock(device_);
        mixer_.StopAll();
    }
    closing_ = std::thread([device = std::exchange(device_, 0)] { SDL_CloseAudioDevice(device); });
}

void MixerAudio::Fill(void* self, Uint8* stream, int bytes) {
    static_cast<MixerAudio*>(self)->mixer_.Mix(reinterpret_cast<Sint16*>(stream),
                                               bytes / static_cast<int>(sizeof(Sint16)));
}

void MixerAudio::SetLog(Log& log) {
    log_ = &log;
    if (device_ == 0 && !closing_.joinable()) {
        log.Plain("Sound is off: the audio device cannot open: " + openError_);
    }
}

std::optional<WavReader> MixerAudio::Open(const std::string& clip) {
    const std::filesystem::path file = ClipFile(clipFolder_, clip);
    std::error_code ec;
    std::string error;
    std::optional<WavReader> reader;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no file in " + clipFolder_.string();
    } else if (!(reader = WavReader::Open(file, &error))) {
        error = file.string() + ": " + error;
    }
    if (!reader && log_ && reported_.insert(clip).second) {
        log_->Error("Sound clip " + clip + " stays silent: " + error);
    }
    return reader;
}

SoundMixer::Samples MixerAudio::Effect(const std::string& clip) {
    if (auto found = effects_.find(clip); found != effects_.end()) {
        return found->second;
    }
    SoundMixer::Samples samples;
    if (std::optional<WavReader> reader = Open(clip)) {
        std::vector<Sint16> whole;
        std::array<Sint16, 4096> piece;
        while (const int got = reader->Read(piece.data(), static_cast<int>(piece.size()), false)) {
            whole.insert(whole.end(), piece.begin(), piece.begin() + got);
        }
        samples = std::make_shared<const std::vector<Sint16>>(std::move(whole));
    }
    return effects_[clip] = std::move(samples);
}

void MixerAudio::PlayOneShot(const std::string& clip, float volume) {
    if (device_ == 0) {
        return;
    }
    if (SoundMixer::Samples effect = Effect(clip)) {
        DeviceLock lock(device_);
        mixer_.Play(std::move(effect), volume);
    }
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop) {
    if (device_ == 0) {
        return;
    }
    std::optional<WavReader> track = Open(clip);
    DeviceLock lock(device_);
    if (track) {
        mixer_.PlayMusic(std::move(*track), loop);
    } else {
        mixer_.StopMusic();
    }
}

void MixerAudio::StopMusic() {
    if (device_ != 0) {
        DeviceLock lock(device_);
        mixer_.StopMusic();
    }
}

void MixerAudio::SetMusicVolume(float volume) {
    if (device_ != 0) {
        DeviceLock lock(device_);
        mixer_.SetMusicVolume(volume);
    }
}

}  // namespace topten
