// Wav: the RIFF header, little-endian, and its reading back.
#include "Wav.h"

#include <cstring>

namespace topten::synth {

namespace {

// Appends the low `bytes` bytes of value, lowest first, whatever the host's byte order: 0x1234 in
// two bytes becomes 34 12.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// The inverse of Put. It does no bounds check, so the caller must know that at + bytes lies within
// the string.
std::uint32_t Get(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Without the unsigned char step, a byte such as 0xff could sign-extend where char is
        // signed and set all the higher bits.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts everything after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header. Three samples give 6 data bytes, a size of 42 and a file of 50 bytes.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);   // bytes per frame
    Put(out, 16, 2);  // bits
    out += "data";
    Put(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        Put(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

std::optional<WavData> DecodeWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    WavData wav;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Subtracting keeps a huge size from wrapping round; the loop condition ensures body is
        // not past the end.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        // A longer fmt chunk is accepted and its extra bytes ignored. An unsupported format leaves
        // the flag false, so a following data chunk is passed over.
        if (id == "fmt " && size >= 16) {
            format = Get(bytes, body, 2) == 1 && Get(bytes, body + 2, 2) == 1 &&
                     Get(bytes, body + 14, 2) == 16;
            wav.sampleRate = static_cast<int>(Get(bytes, body + 4, 4));
        } else if (id == "data" && format) {
            // An odd last byte is dropped: a size of 5 yields two samples.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Get(bytes, body + i, 2)));
            }
            return wav;
        }
        // Chunks are padded to an even length that size leaves out, so a body of 5 bytes advances
        // by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace topten::synth
