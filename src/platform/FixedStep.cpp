// FixedStep: adding up real time in whole steps.
#include "platform/FixedStep.h"

#include <algorithm>

#include <cmath>

namespace topten {

int FixedStep::StepsFor(double elapsedSeconds) {
    if (std::isfinite(elapsedSeconds) && elapsedSeconds > 0) {
        carried_ += elapsedSeconds;
    }
    // A hair under a whole step counts as one: frame clocks jitter around 1/60 s.
    const double steps = std::floor(carried_ / kStepSeconds + 1e-6);
    if (steps >= kMostStepsPerFrame) {
        carried_ = 0;
        return kMostStepsPerFrame;
    }
    carried_ = std::max(0.0, carried_ - steps * kStepSeconds);
    return static_cast<int>(steps);
}

}  // namespace topten
