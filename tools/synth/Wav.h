// Wav: 16-bit mono PCM WAV files, the format the game's mixer loads without extra codecs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace topten::synth {

struct WavData {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// Nothing when the bytes are not a 16-bit mono PCM WAV.
std::optional<WavData> DecodeWav(const std::string& bytes);

}  // namespace topten::synth
