// WavReader: the samples of a WAV file (PCM of 8, 16 or 32 bits, or 32-bit float, any rate and
// channel count), read a piece at a time and converted on the way to the mixer's format: 16-bit
// mono at 22,050 Hz, what the game's clips are made in. A long track is never in memory whole.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace topten {

inline constexpr int kMixRate = 22050;

class WavReader {
  public:
    // The file's reader, or nullopt with the reason in `error`.
    static std::optional<WavReader> Open(const std::filesystem::path& file, std::string* error);

    // Up to `count` samples into `out`, going round to the start at the end when `loop`; fewer
    // only once a track that does not loop has ended (or its file stopped giving data).
    int Read(Sint16* out, int count, bool loop);

  private:
    struct Deleter {
        void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
        void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    };

    WavReader() = default;
    // More of the file into the converter; false when there is no more.
    bool Feed(bool loop);

    std::unique_ptr<SDL_RWops, Deleter> file_;
    std::unique_ptr<SDL_AudioStream, Deleter> converter_;
    Sint64 dataStart_ = 0;
    Uint32 dataBytes_ = 0, dataLeft_ = 0;
    int frameBytes_ = 0;
    bool flushed_ = false;
};

}  // namespace topten
