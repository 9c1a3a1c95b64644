// Voices: note rendering and the instrument presets.
#include "Voices.h"

#include "Dsp.h"

namespace topten::synth {

namespace {

// The per-sample factor that brings a level to a third over `seconds` (close to e^-1).
double DecayFactor(double seconds) {
    return seconds <= 0 ? 1.0 : 1.0 - 1.0 / (seconds * kSampleRate);
}

// Linear attack, full level through the gate, linear release to zero; a release that starts
// before the attack is over falls from where the attack got to.
double GateEnvelope(double t, double attack, double gate, double release) {
    const double rise = t < attack ? t / attack : 1;
    const double fall = t < gate ? 1 : 1 - (t - gate) / release;
    const double level = rise < fall ? rise : fall;
    return level > 0 ? level : 0;
}

// Mixes one voice sample by sample. Phases count cycles, not radians, and grow by hz / kSampleRate
// each step instead of being computed from t, so a glide or vibrato bends the pitch without a jump
// in the wave.
void PlayVoice(Track& track, const Instrument& instrument, const Note& note, double pitch) {
    const std::size_t start = track.SampleAt(note.startSeconds);
    const double total = note.seconds + instrument.releaseSeconds;
    // The release is part of the length, so the loop ends about where the envelope reaches zero
    // and the note stops without a click.
    const auto length = static_cast<std::size_t>(total * kSampleRate);
    std::vector<double> phases(instrument.partials.size(), 0.0);
    std::vector<double> levels(instrument.partials.size());
    std::vector<double> decays(instrument.partials.size());
    for (std::size_t p = 0; p < instrument.partials.size(); ++p) {
        levels[p] = instrument.partials[p].level;
        // A partial with decaySeconds 0 gets a factor of 1 and so holds its level until the
        // envelope closes it.
        decays[p] = DecayFactor(instrument.partials[p].decaySeconds);
    }
    double fmPhase = 0, fmLevel = instrument.fmIndex, vibratoPhase = 0;
    const double fmDecay = DecayFactor(instrument.fmDecaySeconds);
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        double hz = note.hz * pitch;
        if (note.glideToHz > 0) {
            // Once the gate ends the pitch stays on the target through the release; a zero-length
            // gate takes that branch at once and never divides by zero. Halfway through a glide
            // from 440 to 880 Hz, hz is 660.
            const double along = t < note.seconds ? t / note.seconds : 1;
            // Both ends of the glide are scaled by pitch, so a detuned copy keeps its interval all
            // the way.
            hz += (note.glideToHz * pitch - hz) * along;
        }
        if (instrument.vibratoDepth > 0) {
            // A vibrato that fades in over the first fifth of a second.
            const double depth = instrument.vibratoDepth * (t < 0.2 ? t / 0.2 : 1);
            // Lead's depth of 0.12 gives 0.0578 * 0.12, a swing of about 0.7% or 3 Hz either side
            // of 440.
            hz *= 1 + 0.0578 * depth * Sine(vibratoPhase);
            vibratoPhase += instrument.vibratoHz / kSampleRate;
        }
        const double modulation = instrument.fmIndex > 0 ? fmLevel * Sine(fmPhase) : 0;
        // The modulator follows hz after glide and vibrato, so its ratio to the partials stays
        // fixed while the pitch moves.
        fmPhase += hz * instrument.fmRatio / kSampleRate;
        fmLevel *= fmDecay;
        double value = 0;
        for (std::size_t p = 0; p < phases.size(); ++p) {
            // The modulation is in radians and is divided by 2 pi to match phases held in cycles.
            // It is added to a copy, so it never builds up in the running phase.
            const double at = phases[p] + modulation / (2 * kPi);
            value += levels[p] * Sine(at);
            phases[p] += hz * instrument.partials[p].ratio / kSampleRate;
            levels[p] *= decays[p];
        }
        const double envelope =
            GateEnvelope(t, instrument.attackSeconds, note.seconds, instrument.releaseSeconds);
        track.Add(start + n, value * envelope * note.gain);
    }
}

}  // namespace

// A detuned instrument is played as two voices at half gain, so where they line up they add to the
// level of a single voice.
void PlayNote(Track& track, const Instrument& instrument, const Note& note) {
    if (instrument.detune == 0) {
        PlayVoice(track, instrument, note, 1);
        return;
    }
    Note half = note;
    half.gain *= 0.5;
    PlayVoice(track, instrument, half, 1);
    // cents to a ratio: 2^(c/1200) ~ 1 + c * ln2 / 1200 for the few cents used here
    PlayVoice(track, instrument, half, 1 + instrument.detune * 0.000577623);
}

// One filter serves the whole burst, since its state has to carry over from sample to sample while
// the centre moves.
void PlayNoise(Track& track, const NoiseBurst& burst) {
    Noise noise(burst.seed);
    StateVariableFilter filter;
    const std::size_t start = track.SampleAt(burst.startSeconds);
    const auto length = static_cast<std::size_t>(burst.seconds * kSampleRate);
    for (std::size_t n = 0; n < length; ++n) {
        // Runs from 0 to just under 1, so the sweep stops a step short of toHz. A burst too short
        // for one sample skips the loop, and with it the division by zero.
        const double along = static_cast<double>(n) / static_cast<double>(length);
        // Set comes before Process so that each sample is filtered at its own point of the sweep;
        // the outputs are read only after Process.
        filter.Set(burst.fromHz + (burst.toHz - burst.fromHz) * along, burst.resonance);
        filter.Process(noise.Next());
        // A squared fall drops quickly at first: halfway through, the burst is at a quarter of its
        // gain.
        const double fall = (1 - along) * (1 - along);
        const double value = burst.lowPass ? filter.LowPass() : filter.BandPass();
        track.Add(start + n, value * fall * burst.gain);
    }
}

// The higher partials die sooner, so the tone mellows as it rings: after 0.12 s they stand near
// 0.71, 0.17 and 0.03. Fields left out keep their defaults, and those named must stay in
// Instrument's declaration order.
Instrument Pluck() {
    return {.partials = {{1, 1, 0.35}, {2, 0.45, 0.12}, {3, 0.2, 0.06}},
            .attackSeconds = 0.003,
            .releaseSeconds = 0.12};
}

// The 2.76 and 3.5 ratios are off the harmonic series, which gives the metallic ring. The FM index
// falls from 1.6 to about 0.6 in 0.15 s, so the strike is bright and the tail plainer.
Instrument Bell() {
    return {.partials = {{1, 1, 0.6}, {2.76, 0.25, 0.2}},
            .attackSeconds = 0.002,
            .releaseSeconds = 0.25,
            .fmRatio = 3.5,
            .fmIndex = 1.6,
            .fmDecaySeconds = 0.15};
}

// No partial decays, so the envelope alone shapes the note. At 440 Hz the detuned copy sounds near
// 441.8 Hz, a slow beat of under two a second.
Instrument Pad() {
    return {.partials = {{1, 1, 0}, {2, 0.18, 0}, {3, 0.11, 0}, {5, 0.04, 0}},
            .attackSeconds = 0.45,
            .releaseSeconds = 0.7,
            .detune = 7};
}

Instrument Bass() {
    return {.partials = {{1, 1, 0.9}, {2, 0.3, 0.25}, {3, 0.08, 0.1}},
            .attackSeconds = 0.006,
            .releaseSeconds = 0.08};
}

// The fundamental holds while the upper partials fade, leaving a nearly pure tone on long notes.
Instrument Lead() {
    return {.partials = {{1, 1, 0}, {3, 0.15, 0.3}, {5, 0.04, 0.2}},
            .attackSeconds = 0.02,
            .releaseSeconds = 0.18,
            .vibratoHz = 5.2,
            .vibratoDepth = 0.12};
}

Instrument Tick() {
    return {.partials = {{1, 1, 0.012}, {2.3, 0.4, 0.006}},
            .attackSeconds = 0.0008,
            .releaseSeconds = 0.01};
}

}  // namespace topten::synth
