// Measure: the level figures the clips are mastered to and checked against, on samples scaled
// to [-1, 1].
//   PeakDb      - the highest absolute sample, in dBFS
//   LoudnessDb  - the loudest 50 ms window's RMS, in dBFS (how loud a short effect sounds)
//   Mean        - the DC offset
//   SeamStep    - the jump from the last sample back to the first, as a loop plays on
//   TypicalStep - the mean sample-to-sample change over the clip's first and last 0.1 s
#pragma once

#include <vector>

namespace topten::synth {

double PeakDb(const std::vector<double>& samples);
double LoudnessDb(const std::vector<double>& samples);
double Mean(const std::vector<double>& samples);
double SeamStep(const std::vector<double>& samples);
double TypicalStep(const std::vector<double>& samples);

// Decibels of an amplitude ratio, and back; 20 * log10 is computed without a maths library.
double ToDb(double amplitude);
double FromDb(double db);

}  // namespace topten::synth
