// Master: room, DC, fades, level and quantisation.
#include "Master.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Measure.h"

namespace topten::synth {

namespace {

// Finishes a dry track in a fixed order: reverb added under the dry signal, the DC blocker, fades
// for one-shots, then one gain and rounding to 16 bits. The gain is measured on the processed
// samples, so it must come after every step that alters the level. Loops get no fades; they run
// through the same reverb and blocker state several times, each pass overwriting the last.
constexpr double kEffectWet = 0.18, kMusicWet = 0.3;
constexpr std::size_t kFadeInSamples = kSampleRate / 1000;  // 1 ms
constexpr std::size_t kFadeOutSamples = kSampleRate / 50;   // 20 ms
constexpr int kLoopPasses = 3;  // the room is settled after two times round a 30 s loop

std::vector<std::int16_t> Quantise(const std::vector<double>& samples, double gain) {
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (double s : samples) {
        // The limits differ because 16 bits hold -32768 but only up to 32767; an input of exactly
        // 1.0 would otherwise not fit.
        const double scaled = std::clamp(s * gain * 32768.0, -32768.0, 32767.0);
        out.push_back(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return out;
}

// The gain that brings the loudness to `loudnessDb` without the peak passing `peakDb`.
double LevelGain(const std::vector<double>& samples, double loudnessDb, double peakDb) {
    // The smaller gain wins: with targets of -12 and -1.5, a clip at -20 dB loudness and -6 dB
    // peak could rise by 8 or 4.5, and gets 4.5.
    const double byLoudness = loudnessDb - LoudnessDb(samples);
    const double byPeak = peakDb - PeakDb(samples);
    return FromDb(std::min(byLoudness, byPeak));
}

}  // namespace

std::vector<std::int16_t> MasterEffect(const Track& track) {
    std::vector<double> samples = track.samples();
    Reverb room(0.6, 0.55, 0.45);
    DcBlocker dc;
    for (double& s : samples) {
        s = dc.Process(s + kEffectWet * room.Process(s));
    }
    const std::size_t size = samples.size();
    for (std::size_t i = 0; i < std::min(kFadeInSamples, size); ++i) {
        samples[i] *= static_cast<double>(i) / kFadeInSamples;
    }
    for (std::size_t i = 0; i < std::min(kFadeOutSamples, size); ++i) {
        samples[size - 1 - i] *= static_cast<double>(i) / kFadeOutSamples;
    }
    return Quantise(samples, LevelGain(samples, kEffectLoudnessDb, kHighestPeakDb));
}

std::vector<std::int16_t> MasterLoop(const Track& track) {
    const std::vector<double>& dry = track.samples();
    std::vector<double> samples(dry.size());
    Reverb room(1.6, 0.82, 0.5);
    DcBlocker dc;
    for (int pass = 0; pass < kLoopPasses; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            samples[i] = dc.Process(dry[i] + kMusicWet * room.Process(dry[i]));
        }
    }
    // With both targets equal the peak decides, because a window's RMS can't exceed the highest
    // sample.
    return Quantise(samples, LevelGain(samples, kMusicPeakDb, kMusicPeakDb));
}

std::vector<double> ToUnit(const std::vector<std::int16_t>& samples) {
    std::vector<double> out;
    out.reserve(samples.size());
    for (std::int16_t s : samples) {
        out.push_back(s / 32768.0);
    }
    return out;
}

}  // namespace topten::synth
