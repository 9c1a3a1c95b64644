// Track: a mono buffer that notes are mixed into. A looping track folds whatever rings past its
// end back onto its start, so the last notes' tails sound under the first bar and the loop joins
// without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace topten::synth {

class Track {
  public:
    Track(double seconds, bool loops);

    void Add(std::size_t at, double value);
    std::size_t SampleAt(double seconds) const;
    std::size_t size() const { return samples_.size(); }
    bool loops() const { return loops_; }
    std::vector<double>& samples() { return samples_; }
    const std::vector<double>& samples() const { return samples_; }

  private:
    std::vector<double> samples_;
    bool loops_;
};

}  // namespace topten::synth
