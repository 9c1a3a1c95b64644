// Dsp: oscillators, pitch, filters and the reverb.
#include "Dsp.h"

namespace topten::synth {

namespace {

// The phase's fraction in [0, 1), without floor() so that large phases stay exact enough.
double Fraction(double cycles) {
    // The cast cuts towards zero, so a negative phase leaves a negative remainder: -0.25 gives 0
    // and -0.25, which the last line lifts to 0.75.
    const auto whole = static_cast<long long>(cycles);
    double f = cycles - static_cast<double>(whole);
    return f < 0 ? f + 1 : f;
}

// sin(2 * pi * x) for x in [-0.25, 0.25]: a Taylor series in t = 2 * pi * x, good to 1e-10.
double SinQuarter(double x) {
    const double t = 2 * kPi * x;
    const double t2 = t * t;
    double term = t, sum = t;
    for (int n = 1; n <= 8; ++n) {
        // Each factor turns one Taylor term into the next without computing factorials: n = 1
        // takes t to -t^3 / (2 * 3).
        term *= -t2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

}  // namespace

double Sine(double cycles) {
    double x = Fraction(cycles);  // [0, 1)
    // Folds the cycle onto the quarter range the series accepts: 0.9 becomes -0.1, and 0.4 mirrors
    // around the half cycle to 0.1.
    if (x > 0.75) {
        return SinQuarter(x - 1);
    }
    if (x > 0.25) {
        return SinQuarter(0.5 - x);
    }
    return SinQuarter(x);
}

double SemitonesToRatio(int semitones) {
    constexpr double kSemitone = 1.0594630943592952646;
    double ratio = 1;
    // At most one of the two loops runs, depending on the sign; zero skips both and gives exactly
    // 1.
    for (int i = 0; i < semitones; ++i) {
        ratio *= kSemitone;
    }
    for (int i = 0; i > semitones; --i) {
        ratio /= kSemitone;
    }
    return ratio;
}

double NoteHz(int midiNote) {
    return 440 * SemitonesToRatio(midiNote - 69);
}

double Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The constructor sets the lowest seed bit because a zero state would stay zero for good. From
    // a nonzero state the shifts never reach zero, so the division gives just above 0 to 2, and
    // the result lies just above -1 up to 1.
    return static_cast<double>(state_) / 2147483647.5 - 1;
}

void OnePoleLowPass::SetCutoff(double hz) {
    const double w = 2 * kPi * hz / kSampleRate;
    a_ = w / (1 + w);
}

double OnePoleLowPass::Process(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

double DcBlocker::Process(double x) {
    // With a constant input the difference is zero, so the output shrinks by a thousandth per
    // sample until the offset is gone.
    const double y = x - x1_ + 0.999 * y1_;
    x1_ = x;
    y1_ = y;
    return y;
}

void StateVariableFilter::Set(double hz, double resonance) {
    const double turn = hz / (2.0 * kSampleRate);  // tan(pi * hz / rate) = sin / cos of this
    // A quarter cycle further on, the sine is the cosine. At half the sample rate turn is 0.25 and
    // that cosine reaches zero, so hz must stay below it.
    const double g = Sine(turn) / Sine(turn + 0.25);
    const double k = 2 - 2 * resonance;
    a1_ = 1 / (1 + g * (g + k));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void StateVariableFilter::Process(double x) {
    const double v3 = x - ic2_;
    band_ = a1_ * ic1_ + a2_ * v3;
    low_ = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The two state values are updated only after both outputs are computed, since low_ still
    // needs the old ic1_.
    ic1_ = 2 * band_ - ic1_;
    ic2_ = 2 * low_ - ic2_;
}

Reverb::Reverb(double size, double decay, double damping) : feedback_(decay), damping_(damping) {
    // Mutually prime delays (in samples at 22.05 kHz), as rooms of this kind are usually tuned.
    constexpr std::array<int, 4> kComb{557, 593, 641, 677};
    constexpr std::array<int, 2> kAllPass{277, 109};
    for (std::size_t i = 0; i < combs_.size(); ++i) {
        combs_[i].line.assign(static_cast<std::size_t>(kComb[i] * size), 0.0);
    }
    for (std::size_t i = 0; i < allPasses_.size(); ++i) {
        allPasses_[i].line.assign(static_cast<std::size_t>(kAllPass[i]), 0.0);
    }
}

double Reverb::Process(double x) {
    double wet = 0;
    for (Comb& comb : combs_) {
        const double out = comb.line[comb.at];
        // Smooths what goes back into the delay line, so high tones die sooner than low ones; a
        // damping of 0 feeds the output back unsmoothed.
        comb.store = out * (1 - damping_) + comb.store * damping_;
        comb.line[comb.at] = x + comb.store * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        wet += out;
    }
    wet *= 0.25;
    for (AllPass& pass : allPasses_) {
        const double delayed = pass.line[pass.at];
        const double out = delayed - 0.5 * wet;
        pass.line[pass.at] = wet + 0.5 * delayed;
        pass.at = (pass.at + 1) % pass.line.size();
        wet = out;
    }
    return wet;
}

}  // namespace topten::synth
