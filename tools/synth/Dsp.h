// Dsp: the synthesiser's building blocks, written with plain arithmetic only (no library maths),
// so a render gives the same samples bit for bit on every machine and build.
//   Sine, Noise                   - oscillators (the sine over a phase in cycles)
//   SemitonesToRatio, NoteHz      - equal-tempered pitch
//   OnePoleLowPass, DcBlocker     - simple filters
//   StateVariableFilter           - resonant low/band-pass whose cut-off may move per sample
//   Reverb                        - a small room: four damped combs into two all-passes
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace topten::synth {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

// sin(2 * pi * cycles), for any phase.
double Sine(double cycles);

// 2^(semitones / 12) for whole semitones.
double SemitonesToRatio(int semitones);
// Frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(int midiNote);

// A repeatable white noise in [-1, 1].
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    double Next();

  private:
    std::uint32_t state_;
};

class OnePoleLowPass {
  public:
    void SetCutoff(double hz);
    double Process(double x);

  private:
    double a_ = 1, y_ = 0;
};

// Takes out the constant part of a signal (a high-pass at a few hertz).
class DcBlocker {
  public:
    double Process(double x);

  private:
    double x1_ = 0, y1_ = 0;
};

class StateVariableFilter {
  public:
    // `resonance` from 0 (none) towards 1.
    void Set(double hz, double resonance);
    double LowPass() const { return low_; }
    double BandPass() const { return band_; }
    void Process(double x);

  private:
    // The trapezoidal form, stable at any cut-off below half the sample rate.
    double a1_ = 1, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0;
};

class Reverb {
  public:
    // `size` stretches the delays (1 is a small room), `decay` the feedback (0..1).
    Reverb(double size, double decay, double damping);
    // The wet signal only.
    double Process(double x);

  private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
    double feedback_, damping_;
};

}  // namespace topten::synth
