// Measure: peaks, loudness windows, DC and the loop seam.
#include "Measure.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace topten::synth {

namespace {

// Reduces a vector of samples to single figures for level, offset and smoothness of the loop. Peak
// and loudness find an amplitude first and then share ToDb, which rests on the logarithm here;
// FromDb goes back through the exponential. Empty input gives a defined result in each
// measurement: -200 dB for the levels and 0 for the others.
constexpr double kLn10 = 2.30258509299404568402;

// ln(x) for x > 0: halving and doubling into [0.5, 1), then the atanh series.
double NaturalLog(double x) {
    constexpr double kLn2 = 0.69314718055994530942;
    int exponent = 0;
    while (x >= 1) {
        x /= 2;
        ++exponent;
    }
    while (x < 0.5) {
        x *= 2;
        --exponent;
    }
    // With x in [0.5, 1), y lies between -1/3 and 0, so each power shrinks at least ninefold and
    // the series settles quickly. For x = 8 the loops leave 0.5 and an exponent of 4.
    const double y = (x - 1) / (x + 1);
    const double y2 = y * y;
    double term = y, sum = 0;
    for (int n = 1; n < 60; n += 2) {
        sum += term / n;
        term *= y2;
    }
    return 2 * sum + exponent * kLn2;
}

// e^x by halving into a small range, a Taylor series, and squaring back.
double Exponential(double x) {
    int halvings = 0;
    // For x = 3 this halves three times to 0.375, and the result is squared three times at the
    // end.
    while (x > 0.5 || x < -0.5) {
        x /= 2;
        ++halvings;
    }
    double term = 1, sum = 1;
    for (int n = 1; n < 20; ++n) {
        term *= x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i) {
        sum *= sum;
    }
    return sum;
}

}  // namespace

double ToDb(double amplitude) {
    // Written as a negated test so that NaN lands here too. It also keeps zero away from
    // NaturalLog, whose doubling loop would never end on it.
    if (!(amplitude > 1e-10)) {
        return -200;
    }
    if (!(amplitude < 1e10)) {
        return 200;  // also what a runaway filter reports
    }
    return 20 * NaturalLog(amplitude) / kLn10;
}

double FromDb(double db) {
    return Exponential(db / 20 * kLn10);
}

double PeakDb(const std::vector<double>& samples) {
    double peak = 0;
    for (double s : samples) {
        peak = std::max(peak, s < 0 ? -s : s);
    }
    return ToDb(peak);
}

double LoudnessDb(const std::vector<double>& samples) {
    const std::size_t window = kSampleRate / 20;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: the newest sample enters and the one 1102 places back leaves,
        // so the cost doesn't grow with the window.
        sum += samples[i] * samples[i];
        if (i >= window) {
            sum -= samples[i - window] * samples[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    // A clip shorter than the window is averaged over its own length, and the later floor of 1
    // avoids dividing by zero when it is empty.
    const double length = static_cast<double>(std::min(window, samples.size()));
    return ToDb(std::sqrt(std::max(loudest, 0.0) / std::max(length, 1.0)));
}

double Mean(const std::vector<double>& samples) {
    double sum = 0;
    for (double s : samples) {
        sum += s;
    }
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

double SeamStep(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::abs(samples.front() - samples.back());
}

double TypicalStep(const std::vector<double>& samples) {
    // Capped at half the clip so that the stretches at the two ends don't overlap.
    const std::size_t span = std::min<std::size_t>(kSampleRate / 10, samples.size() / 2);
    double sum = 0;
    for (std::size_t i = 1; i < span; ++i) {
        sum += std::abs(samples[i] - samples[i - 1]);
        const std::size_t j = samples.size() - i;
        sum += std::abs(samples[j] - samples[j - 1]);
    }
    return span > 1 ? sum / static_cast<double>(2 * (span - 1)) : 0;
}

}  // namespace topten::synth
