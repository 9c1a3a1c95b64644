// Track: mixing with folding at the end of a loop.
#include "Track.h"

#include "Dsp.h"

namespace topten::synth {

Track::Track(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(seconds * kSampleRate + 0.5), 0.0), loops_(loops) {}

void Track::Add(std::size_t at, double value) {
    if (samples_.empty()) {
        return;
    }
    if (loops_) {
        samples_[at % samples_.size()] += value;
    } else if (at < samples_.size()) {
        samples_[at] += value;
    }
}

std::size_t Track::SampleAt(double seconds) const {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace topten::synth
