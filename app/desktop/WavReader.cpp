// WavReader: the RIFF chunks of a WAV file, and its data through SDL's converter.
#include "WavReader.h"

#include <algorithm>
#include <array>
#include <optional>

namespace topten {

namespace {

// Walks a RIFF file's chunks to find the sample format and the samples, then streams them through
// an SDL audio stream that converts them to the mixer's format. Open checks the file and leaves it
// standing at the first sample; Read takes converted samples out and calls Feed for another piece
// whenever the converter runs short. dataLeft_ counts the source bytes still to read in the
// current pass, and once flushed_ is set nothing more is fed.
constexpr Uint16 kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
// Bytes read from the file per piece fed to the converter.
constexpr Uint32 kPieceBytes = 4096;

struct Format {
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
};

Uint16 Le16(const Uint8* p) {
    return static_cast<Uint16>(p[0] | (p[1] << 8));
}
Uint32 Le32(const Uint8* p) {
    return static_cast<Uint32>(p[0]) | (static_cast<Uint32>(p[1]) << 8) |
           (static_cast<Uint32>(p[2]) << 16) | (static_cast<Uint32>(p[3]) << 24);
}

// The sample format of a "fmt " chunk, or nullopt with the reason.
std::optional<Format> ReadFormat(const Uint8* chunk, Uint32 size, std::string* error) {
    // The fields read below reach up to byte 15.
    if (size < 16) {
        *error = "its format chunk is too short";
        return std::nullopt;
    }
    Uint16 tag = Le16(chunk);
    // Bytes 24 and 25 are read here, so 26 must be present; a shorter extensible chunk keeps its
    // tag and is refused below as unsupported.
    if (tag == kExtensible && size >= 26) {
        tag = Le16(chunk + 24);  // the sub-format's first two bytes are its tag
    }
    const int channels = Le16(chunk + 2);
    const auto rate = static_cast<int>(Le32(chunk + 4));
    const Uint16 bits = Le16(chunk + 14);
    SDL_AudioFormat sdl = 0;
    if (tag == kPcm && bits == 8) {
        sdl = AUDIO_U8;
    } else if (tag == kPcm && bits == 16) {
        sdl = AUDIO_S16LSB;
    } else if (tag == kPcm && bits == 32) {
        sdl = AUDIO_S32LSB;
    } else if (tag == kFloat && bits == 32) {
        sdl = AUDIO_F32LSB;
    }
    if (sdl == 0) {
        *error = "samples of format " + std::to_string(tag) + " with " + std::to_string(bits) +
                 " bits are not supported";
        return std::nullopt;
    }
    // A rate too large for an int has turned negative in the cast and is refused here as well. At
    // least one channel also means a frame is never zero bytes, which later divisions by
    // frameBytes_ rely on.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        *error = "its channel count or rate is out of range";
        return std::nullopt;
    }
    return Format{sdl, channels, rate};
}

}  // namespace

std::optional<WavReader> WavReader::Open(const std::filesystem::path& file, std::string* error) {
    WavReader reader;
    reader.file_.reset(SDL_RWFromFile(file.c_str(), "rb"));
    if (!reader.file_) {
        *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_RWops* in = reader.file_.get();
    std::array<Uint8, 12> riff{};
    if (SDL_RWread(in, riff.data(), riff.size(), 1) != 1 ||
        !std::equal(riff.begin(), riff.begin() + 4, "RIFF") ||
        !std::equal(riff.begin() + 8, riff.end(), "WAVE")) {
        *error = "not a WAV file";
        return std::nullopt;
    }
    std::optional<Format> format;
    // Chunks up to the samples; a format chunk holds at most 40 bytes that matter.
    for (std::array<Uint8, 8> header{}; SDL_RWread(in, header.data(), header.size(), 1) == 1;) {
        const Uint32 size = Le32(header.data() + 4);
        // RIFF pads a chunk of odd size with one byte that the size leaves out: a chunk of 5 bytes
        // is stepped over as 6. The sum is made in 64 bits, so a huge claimed size does not wrap.
        const Sint64 next = SDL_RWtell(in) + size + (size & 1);
        if (std::equal(header.begin(), header.begin() + 4, "fmt ")) {
            std::array<Uint8, 40> chunk{};
            const Uint32 kept = std::min<Uint32>(size, chunk.size());
            if (SDL_RWread(in, chunk.data(), kept, 1) != 1) {
                *error = "its format chunk is cut short";
                return std::nullopt;
            }
            if (!(format = ReadFormat(chunk.data(), kept, error))) {
                return std::nullopt;
            }
        } else if (std::equal(header.begin(), header.begin() + 4, "data")) {
            if (!format) {
                *error = "its samples come before their format";
                return std::nullopt;
            }
            reader.frameBytes_ = SDL_AUDIO_BITSIZE(format->format) / 8 * format->channels;
            reader.dataStart_ = SDL_RWtell(in);
            // A chunk may claim more than the file holds (a cut-short copy, a streaming writer's
            // placeholder size): the samples end where the file does, and a loop goes round there.
            const Sint64 held = std::max<Sint64>(SDL_RWsize(in) - reader.dataStart_, 0);
            const auto bytes = static_cast<Uint32>(std::min<Sint64>(size, held));
            // Only whole frames count: 16-bit stereo has frames of 4 bytes, so 1003 bytes of data
            // become 1000.
            reader.dataBytes_ = bytes - bytes % static_cast<Uint32>(reader.frameBytes_);
            break;
        }
        if (SDL_RWseek(in, next, RW_SEEK_SET) < 0) {
            break;
        }
    }
    // Also reached when the chunks ran out without a data chunk. Past this point a data chunk was
    // found, and so a format before it, which makes the use of format below valid.
    if (reader.dataBytes_ == 0) {
        *error = "it holds no samples";
        return std::nullopt;
    }
    reader.dataLeft_ = reader.dataBytes_;
    reader.converter_.reset(SDL_NewAudioStream(format->format, static_cast<Uint8>(format->channels),
                                               format->rate, AUDIO_S16SYS, 1, kMixRate));
    if (!reader.converter_) {
        *error = SDL_GetError();
        return std::nullopt;
    }
    return reader;
}

bool WavReader::Feed(bool loop) {
    if (flushed_) {
        return false;
    }
    // Going round does not flush the converter, so the track's end runs straight into its start.
    // If the seek fails, dataLeft_ stays 0 and the track ends below as one that does not loop.
    if (dataLeft_ == 0 && loop && SDL_RWseek(file_.get(), dataStart_, RW_SEEK_SET) >= 0) {
        dataLeft_ = dataBytes_;
    }
    std::array<Uint8, kPieceBytes> piece;
    // The piece is rounded down to whole frames: with 3-byte frames, 4096 becomes 4095.
    const Uint32 wanted = std::min(dataLeft_, kPieceBytes - kPieceBytes % frameBytes_);
    const auto got =
        static_cast<Uint32>(wanted > 0 ? SDL_RWread(file_.get(), piece.data(), 1, wanted) : 0);
    // A short read may stop inside a frame; the odd bytes are not passed on, as the converter
    // takes whole frames.
    const Uint32 whole = got - got % static_cast<Uint32>(frameBytes_);
    if (whole == 0) {
        // The end, or a file that stopped giving data: what the converter holds comes out last.
        dataLeft_ = 0;
        flushed_ = true;
        SDL_AudioStreamFlush(converter_.get());
        // True while the flush left something to collect, so that Read goes round once more for
        // it.
        return SDL_AudioStreamAvailable(converter_.get()) > 0;
    }
    dataLeft_ -= std::min(dataLeft_, got);
    SDL_AudioStreamPut(converter_.get(), piece.data(), static_cast<int>(whole));
    return true;
}

int WavReader::Read(Sint16* out, int count, bool loop) {
    int produced = 0;
    while (produced < count) {
        // SDL counts in bytes and may give fewer than asked for, or none while the converter is
        // still waiting for input.
        const int got = SDL_AudioStreamGet(converter_.get(), out + produced,
                                           (count - produced) * static_cast<int>(sizeof(Sint16)));
        if (got < 0) {
            break;
        }
        produced += got / static_cast<int>(sizeof(Sint16));
        // A false from Feed is not enough to stop, since the converter may still hold converted
        // samples; reading ends when both have run dry.
        if (produced < count && !Feed(loop) && SDL_AudioStreamAvailable(converter_.get()) == 0) {
            break;
        }
    }
    return produced;
}

}  // namespace topten
