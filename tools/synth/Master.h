// Master: turns a dry track into the finished clip: a touch of room, the DC taken out, soft
// edges, the level set, and 16-bit samples.
//   MasterEffect - a one-shot: set to a common loudness, its peak kept under -1.5 dBFS
//   MasterLoop   - a music loop: the room is run round the loop until it has settled, so the
//                  reverb's tail at the end carries on into the start
#pragma once

#include <cstdint>
#include <vector>

#include "Track.h"

namespace topten::synth {

inline constexpr double kEffectLoudnessDb = -12;
inline constexpr double kMusicPeakDb = -6;
inline constexpr double kHighestPeakDb = -1.5;

std::vector<std::int16_t> MasterEffect(const Track& track);
std::vector<std::int16_t> MasterLoop(const Track& track);

// The 16-bit samples as values in [-1, 1).
std::vector<double> ToUnit(const std::vector<std::int16_t>& samples);

}  // namespace topten::synth
