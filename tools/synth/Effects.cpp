// Effects: short, bright and soft-edged, in C major like the menu music.
#include "Effects.h"

#include "Dsp.h"
#include "Voices.h"

namespace topten::synth {

namespace {

// MIDI numbers of the notes used below.
constexpr int kC4 = 60, kE4 = 64, kG4 = 67, kB3 = 59, kEb4 = 63;
constexpr int kC5 = 72, kE5 = 76, kG5 = 79, kB5 = 83;
constexpr int kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91;

void Arpeggio(Track& track, const Instrument& instrument, std::initializer_list<int> notes,
              double step, double noteSeconds, double gain) {
    double at = 0;
    for (int note : notes) {
        PlayNote(track, instrument,
                 {.startSeconds = at, .hz = NoteHz(note), .seconds = noteSeconds, .gain = gain});
        at += step;
    }
}

}  // namespace

// A soft wooden tap: a falling sine blip with a breath of noise on the attack.
Track ButtonClick() {
    Track track(0.09, false);
    Instrument tap = Tick();
    tap.partials = {{1, 1, 0.03}, {2.3, 0.3, 0.01}};  // a rounder body than a key's tick
    PlayNote(track, tap, {.hz = 1250, .seconds = 0.04, .glideToHz = 820});
    PlayNoise(track, {.seconds = 0.012, .gain = 0.5, .fromHz = 3500, .toHz = 2500, .seed = 11});
    return track;
}

// Three bell notes climbing a major chord, the last one held.
Track CorrectAnswer() {
    Track track(0.55, false);
    Arpeggio(track, Bell(), {kC5, kE5, kG5}, 0.07, 0.06, 0.6);
    PlayNote(track, Bell(), {.startSeconds = 0.21, .hz = NoteHz(kC6), .seconds = 0.14});
    PlayNote(track, Pluck(),
             {.startSeconds = 0.21, .hz = NoteHz(kG4), .seconds = 0.12, .gain = 0.35});
    return track;
}

// Two low, muffled notes stepping down a semitone: a gentle "uh-uh".
Track WrongAnswer() {
    Track track(0.45, false);
    Instrument buzz;
    buzz.partials = {{1, 1, 0}, {2, 0.5, 0}, {3, 0.33, 0}, {4, 0.2, 0}, {5, 0.14, 0}};
    buzz.attackSeconds = 0.01;
    buzz.releaseSeconds = 0.06;
    buzz.vibratoHz = 9;
    buzz.vibratoDepth = 0.2;
    PlayNote(track, buzz, {.hz = NoteHz(kEb4) / 2, .seconds = 0.11, .gain = 0.8});
    PlayNote(track, buzz,
             {.startSeconds = 0.17,
              .hz = NoteHz(kB3) / 2,
              .seconds = 0.18,
              .gain = 0.8,
              .glideToHz = NoteHz(kB3) / 2 * 0.94});
    return track;
}

// A quick upward pop.
Track LetterReveal() {
    Track track(0.16, false);
    Instrument pop = Tick();
    pop.partials = {{1, 1, 0.05}, {2, 0.25, 0.03}};
    PlayNote(track, pop, {.hz = 620, .seconds = 0.05, .glideToHz = 1500});
    return track;
}

// A glassy three-note sparkle, rising by fifths.
Track Power1Click() {
    Track track(0.42, false);
    Arpeggio(track, Bell(), {kG5, kD6, kG6}, 0.06, 0.05, 0.55);
    PlayNoise(
        track,
        {.seconds = 0.25, .gain = 0.25, .fromHz = 5000, .toHz = 8000, .resonance = 0.7, .seed = 5});
    return track;
}

// A whoosh that opens upward, under a rising tone.
Track Power2Click() {
    Track track(0.45, false);
    PlayNoise(
        track,
        {.seconds = 0.36, .gain = 1.4, .fromHz = 400, .toHz = 3200, .resonance = 0.85, .seed = 7});
    Instrument swell = Lead();
    swell.attackSeconds = 0.08;
    swell.vibratoDepth = 0;
    PlayNote(track, swell,
             {.hz = NoteHz(kC5), .seconds = 0.2, .gain = 0.35, .glideToHz = NoteHz(kC6)});
    return track;
}

// A round "target locked" zap falling an octave, with a chime on top.
Track Power3Click() {
    Track track(0.45, false);
    Instrument zap;
    zap.partials = {{1, 1, 0.2}};
    zap.fmRatio = 2;
    zap.fmIndex = 2.5;
    zap.fmDecaySeconds = 0.08;
    zap.releaseSeconds = 0.1;
    PlayNote(track, zap, {.hz = 880, .seconds = 0.18, .gain = 0.8, .glideToHz = 440});
    PlayNote(track, Bell(),
             {.startSeconds = 0.12, .hz = NoteHz(kE6), .seconds = 0.08, .gain = 0.4});
    return track;
}

// A small fanfare: a climbing arpeggio landing on a full chord.
Track LevelComplete() {
    Track track(0.58, false);
    Arpeggio(track, Pluck(), {kC5, kE5, kG5}, 0.06, 0.05, 0.5);
    for (int note : {kC5, kE5, kG5, kC6}) {
        PlayNote(track, Bell(),
                 {.startSeconds = 0.18, .hz = NoteHz(note), .seconds = 0.2, .gain = 0.4});
    }
    PlayNote(track, Bass(),
             {.startSeconds = 0.18, .hz = NoteHz(kC4) / 2, .seconds = 0.22, .gain = 0.5});
    PlayNote(track, Pluck(),
             {.startSeconds = 0.18, .hz = NoteHz(kE4), .seconds = 0.2, .gain = 0.3});
    return track;
}

// A light, dry key tap, short enough to repeat fast.
Track KeyboardType() {
    Track track(0.05, false);
    Instrument tick = Tick();
    tick.partials = {{1, 1, 0.02}, {2.3, 0.3, 0.008}};
    PlayNote(track, tick, {.hz = 2100, .seconds = 0.02, .gain = 0.8, .glideToHz = 1700});
    PlayNoise(track, {.seconds = 0.008, .gain = 0.6, .fromHz = 4500, .toHz = 4000, .seed = 3});
    return track;
}

// The coin: two quick bright notes, the second ringing out.
Track CoinAwarded() {
    Track track(0.5, false);
    Instrument coin;
    coin.partials = {{1, 1, 0}, {3, 0.3, 0}, {5, 0.16, 0}};
    coin.attackSeconds = 0.002;
    coin.releaseSeconds = 0.3;
    PlayNote(track, coin, {.hz = NoteHz(kB5), .seconds = 0.07, .gain = 0.6});
    PlayNote(track, coin, {.startSeconds = 0.07, .hz = NoteHz(kE6), .seconds = 0.08, .gain = 0.6});
    PlayNote(track, Bell(),
             {.startSeconds = 0.07, .hz = NoteHz(kE6) * 2, .seconds = 0.05, .gain = 0.15});
    return track;
}

}  // namespace topten::synth
