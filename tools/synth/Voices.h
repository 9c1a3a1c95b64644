// Voices: the instruments the clips are played on.
//   Instrument - a tone of a few partials with a gate envelope, optional FM, glide and vibrato
//   PlayNote   - mixes one note of an instrument into a track
//   PlayNoise  - a burst of noise through a (possibly sweeping) resonant filter
//   the presets: Pluck, Bell, Pad, Bass, Lead, Tick
#pragma once

#include <vector>

#include "Track.h"

namespace topten::synth {

struct Partial {
    double ratio = 1;         // of the note's frequency
    double level = 1;         // relative loudness
    double decaySeconds = 0;  // time for the partial to fall to a third; 0 holds it
};

struct Instrument {
    std::vector<Partial> partials{{}};  // sines
    double attackSeconds = 0.005;
    double releaseSeconds = 0.05;
    double fmRatio = 0, fmIndex = 0, fmDecaySeconds = 0;  // phase modulation, off when index 0
    double vibratoHz = 0, vibratoDepth = 0;               // depth in semitone fractions
    double detune = 0;  // a second copy this many cents sharp, for width
};

struct Note {
    double startSeconds = 0;
    double hz = 440;
    double seconds = 0.1;  // gate length, the release follows
    double gain = 1;
    double glideToHz = 0;  // when set, the pitch slides there over the gate
};

void PlayNote(Track& track, const Instrument& instrument, const Note& note);

struct NoiseBurst {
    double startSeconds = 0;
    double seconds = 0.05;  // the burst falls to silence over this time
    double gain = 1;
    double fromHz = 2000, toHz = 2000;  // band-pass centre, swept across the burst
    double resonance = 0.5;
    bool lowPass = false;  // low-pass rather than band-pass
    unsigned seed = 1;
};

void PlayNoise(Track& track, const NoiseBurst& burst);

Instrument Pluck();
Instrument Bell();
Instrument Pad();
Instrument Bass();
Instrument Lead();
Instrument Tick();

}  // namespace topten::synth
