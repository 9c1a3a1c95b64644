// Music: bars, chords and the parts that play over them.
#include "Music.h"

#include <array>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Voices.h"

namespace topten::synth {

namespace {

// Composes two looping tracks from text charts. Chart turns the text into one chord a bar, Song
// turns bars into seconds, and each Play function walks the same kBars bars, adding its part to
// the shared track. Melody and arpeggio are written as chord-tone degrees, so one pattern follows
// the harmony by itself. The parts index the bars unchecked, so a chart must hold at least kBars
// chords.
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;

struct Chord {
    int root;  // MIDI note in the octave below middle C..B
    bool minor;
    // Only the middle tone depends on minor: root 57 gives 57, 60, 64 as minor and 57, 61, 64 as
    // major.
    std::array<int, 3> Tones() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

// A degree of the chord's tones counted upward through the octaves: 0 root, 1 third, 2 fifth,
// 3 the root an octave up, ...
int ChordTone(const Chord& chord, int degree) {
    const std::array<int, 3> tones = chord.Tones();
    // For root 48 in major, degree 5 is tone 55 plus one octave, 67. Degrees must not be negative,
    // as the remainder would then be an invalid index.
    return tones[static_cast<std::size_t>(degree % 3)] + 12 * (degree / 3);
}

struct Song {
    double beatSeconds;
    std::vector<Chord> bars;  // one chord a bar
    // At 0.5 seconds a beat, bar 3 starts at 6 s. Passing kBars gives the end of the last bar,
    // which is how Seconds gets the length.
    double BarStart(int bar) const { return bar * kBeatsPerBar * beatSeconds; }
    double Seconds() const { return BarStart(kBars); }
};

// Chords written as "C G Am F": a letter for the root, "m" for minor.
std::vector<Chord> Chart(std::string_view chart) {
    constexpr std::string_view kLetters = "CDEFGAB";
    // Matches kLetters position by position, so the two must change together: G is at index 4, and
    // so is its note 55.
    constexpr std::array<int, 7> kRoots{48, 50, 52, 53, 55, 57, 59};
    std::vector<Chord> chords;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        // Whatever isn't a capital A to G is skipped, which covers the spaces and the "m" already
        // read along with its letter. Sharps and flats have no notation here.
        const std::size_t letter = kLetters.find(chart[i]);
        if (letter == std::string_view::npos) {
            continue;
        }
        // The length check comes first because a chart may end on a letter, as the gameplay one
        // does with E.
        const bool minor = i + 1 < chart.size() && chart[i + 1] == 'm';
        chords.push_back({kRoots[letter], minor});
    }
    return chords;
}

// One melody bar: (beat, chord-tone degree, length in beats).
struct MelodyNote {
    double beat;
    int degree;
    double beats;
};

// Holds all three chord tones for the full bar, an octave above the chart's notes: a C chord
// written at 48 sounds from 60.
void PlayPad(Track& track, const Song& song, double gain) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.bars[static_cast<std::size_t>(bar)];
        for (int tone : chord.Tones()) {
            PlayNote(track, Pad(),
                     {.startSeconds = song.BarStart(bar),
                      .hz = NoteHz(tone + 12),
                      .seconds = kBeatsPerBar * song.beatSeconds,
                      .gain = gain});
        }
    }
}

void PlayMelody(Track& track, const Song& song, const Instrument& instrument,
                const std::vector<std::vector<MelodyNote>>& phrases, int octave, double gain) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.bars[static_cast<std::size_t>(bar)];
        // Phrases are reused in turn, so four of them each play four times over 16 bars. The list
        // must not be empty, since its size is the divisor.
        for (const MelodyNote& note : phrases[static_cast<std::size_t>(bar) % phrases.size()]) {
            // The note sounds for 0.9 of its written length, leaving a small gap before the next.
            // In a C bar, degree 5 at octave 1 is 67 + 12 = 79.
            PlayNote(track, instrument,
                     {.startSeconds = song.BarStart(bar) + note.beat * song.beatSeconds,
                      .hz = NoteHz(ChordTone(chord, note.degree) + 12 * octave),
                      .seconds = note.beats * song.beatSeconds * 0.9,
                      .gain = gain});
        }
    }
}

// Chord tones on every step of `stepBeats`, walking the pattern of degrees.
void PlayArpeggio(Track& track, const Song& song, const std::vector<int>& pattern, double stepBeats,
                  int octave, double gain) {
    // A quarter-beat step gives 16 notes a bar and a half-beat step 8. The step should divide the
    // bar evenly, because the cast drops any remainder.
    const int steps = static_cast<int>(kBeatsPerBar / stepBeats);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.bars[static_cast<std::size_t>(bar)];
        for (int step = 0; step < steps; ++step) {
            // The pattern restarts with each bar: six degrees over 16 steps run twice, then play
            // their first four again.
            const int degree = pattern[static_cast<std::size_t>(step) % pattern.size()];
            // Accent the beat, soften the steps between.
            const double accent =
                (step * stepBeats) == static_cast<int>(step * stepBeats) ? 1 : 0.7;
            // The accent test for whole beats is an exact comparison, which holds because 0.25 and
            // 0.5 are exact in binary. With quarter-beat steps, step 6 falls on 1.5 and gets 0.7,
            // while step 8 falls on 2 and gets 1.
            PlayNote(track, Pluck(),
                     {.startSeconds = song.BarStart(bar) + step * stepBeats * song.beatSeconds,
                      .hz = NoteHz(ChordTone(chord, degree) + 12 * octave),
                      .seconds = stepBeats * song.beatSeconds * 0.8,
                      .gain = gain * accent});
        }
    }
}

// The chord's root on the given beats, low.
void PlayBass(Track& track, const Song& song, const std::vector<double>& beats, double gain) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.bars[static_cast<std::size_t>(bar)];
        for (std::size_t i = 0; i < beats.size(); ++i) {
            // Each note lasts until the next one starts, and the last until the bar ends, so the
            // beats must be in rising order. {0, 2.5} gives spans of 2.5 and 1.5 beats, shortened
            // by the 0.85 below.
            const double next = i + 1 < beats.size() ? beats[i + 1] : kBeatsPerBar;
            PlayNote(track, Bass(),
                     {.startSeconds = song.BarStart(bar) + beats[i] * song.beatSeconds,
                      .hz = NoteHz(chord.root - 12),
                      .seconds = (next - beats[i]) * song.beatSeconds * 0.85,
                      .gain = gain});
        }
    }
}

void PlayDrums(Track& track, const Song& song, double gain) {
    Instrument kick;
    kick.partials = {{1, 1, 0.09}};
    kick.attackSeconds = 0.002;
    kick.releaseSeconds = 0.05;
    // Starting from a fixed number and counting up gives each noise burst the same seed on every
    // render, so the drums come out the same.
    unsigned seed = 100;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
            const double at = song.BarStart(bar) + eighth * 0.5 * song.beatSeconds;
            // Eighths 0 and 4 carry the kick, which is beats 0 and 2; the test for 2 further down
            // puts the longer noise burst on beats 1 and 3.
            if (eighth % 4 == 0) {
                PlayNote(
                    track, kick,
                    {.startSeconds = at, .hz = 120, .seconds = 0.1, .gain = gain, .glideToHz = 48});
            }
            if (eighth % 4 == 2) {
                PlayNoise(track, {.startSeconds = at,
                                  .seconds = 0.14,
                                  .gain = gain * 0.9,
                                  .fromHz = 1800,
                                  .toHz = 1200,
                                  .resonance = 0.3,
                                  .seed = ++seed});
            }
            // Played on every eighth, longer and louder on the odd ones, so the stress falls
            // between the beats.
            PlayNoise(track, {.startSeconds = at,
                              .seconds = eighth % 2 ? 0.05 : 0.03,
                              .gain = gain * (eighth % 2 ? 0.45 : 0.25),
                              .fromHz = 7000,
                              .toHz = 6500,
                              .resonance = 0.4,
                              .seed = ++seed});
        }
    }
}

}  // namespace

Track MenuMusic() {
    // Dividing 60 by the tempo gives seconds per beat, about 0.612 here. The wider gaps in the
    // chart only mark groups of four bars.
    const Song song{60.0 / 98, Chart("C G Am F  C G F G  Am Em F C  F C Dm G")};
    Track track(song.Seconds(), true);
    PlayPad(track, song, 0.16);
    PlayBass(track, song, {0, 2.5}, 0.5);
    PlayArpeggio(track, song, {0, 2, 4, 2, 3, 2, 4, 5}, 0.5, 1, 0.16);
    // Each phrase's lengths add up to the four beats of its bar, as in 1.5 + 0.5 + 2; a longer one
    // would run into the next bar's notes.
    const std::vector<std::vector<MelodyNote>> phrases{
        {{0, 5, 1.5}, {1.5, 4, 0.5}, {2, 3, 2}},
        {{0, 4, 1}, {1, 5, 1}, {2, 6, 2}},
        {{0, 5, 1.5}, {1.5, 6, 0.5}, {2, 4, 1}, {3, 3, 1}},
        {{0, 4, 3}, {3, 3, 1}},
    };
    PlayMelody(track, song, Bell(), phrases, 1, 0.28);
    return track;
}

Track GamePlayMusic() {
    const Song song{60.0 / 120, Chart("Am F C G  Am F C G  F G Em Am  Dm F G E")};
    Track track(song.Seconds(), true);
    PlayPad(track, song, 0.09);
    PlayBass(track, song, {0, 0.5, 1.5, 2, 2.5, 3.5}, 0.42);
    // Six degrees against 16 steps shift the pattern across the beats, so the accents fall on
    // different degrees.
    PlayArpeggio(track, song, {0, 1, 2, 3, 2, 1}, 0.25, 1, 0.09);
    PlayDrums(track, song, 0.35);
    // Eight phrases cover the 16 bars twice, over different chords: the first falls on Am in bar 0
    // and F in bar 8, so its opening degree 3 sounds as 81 and then 77.
    const std::vector<std::vector<MelodyNote>> phrases{
        {{0, 3, 0.5}, {0.5, 4, 0.5}, {1, 5, 1}, {2, 4, 0.5}, {2.5, 3, 1.5}},
        {{0, 4, 1.5}, {1.5, 3, 0.5}, {2, 2, 2}},
        {{0, 5, 0.5}, {0.5, 6, 0.5}, {1, 5, 0.5}, {1.5, 4, 0.5}, {2, 3, 2}},
        {{0, 4, 1}, {1, 5, 1}, {2, 4, 1}, {3, 2, 1}},
        {{0, 3, 0.5}, {0.5, 4, 0.5}, {1, 5, 1}, {2, 6, 1}, {3, 5, 1}},
        {{0, 4, 1.5}, {1.5, 5, 0.5}, {2, 3, 2}},
        {{0, 6, 1}, {1, 5, 0.5}, {1.5, 4, 0.5}, {2, 3, 2}},
        {{0, 4, 2}, {2, 2, 1}, {3, 1, 1}},
    };
    PlayMelody(track, song, Lead(), phrases, 1, 0.3);
    return track;
}

}  // namespace topten::synth
