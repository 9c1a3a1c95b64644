// The shipped clips as the game plays them: every clip there, in the expected format, short
// effects of a common loudness, long music loops that join without a click, no DC, headroom.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Clips.h"
#include "Dsp.h"
#include "Master.h"
#include "Measure.h"
#include "Wav.h"

namespace topten::synth {
namespace {

struct Shipped {
    ClipInfo info;
    std::vector<double> samples;
    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

std::vector<Shipped> ReadShipped() {
    std::vector<Shipped> clips;
    for (const ClipInfo& info : AllClips()) {
        std::ifstream in(
            std::filesystem::path(TOPTEN_SOUNDS_DIR) / (std::string(info.name) + ".wav"),
            std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const std::optional<WavData> wav = DecodeWav(bytes);
        EXPECT_TRUE(wav) << info.name << " is missing or not a 16-bit mono WAV";
        if (wav) {
            EXPECT_EQ(wav->sampleRate, kSampleRate) << info.name;
            clips.push_back({info, ToUnit(wav->samples)});
        }
    }
    return clips;
}

// Read once for the whole program.
const std::vector<Shipped>& Clips() {
    static const std::vector<Shipped> clips = ReadShipped();
    return clips;
}

TEST(ClipsTest, EveryClipIsShippedWithHeadroomAndNoDcOffset) {
    ASSERT_EQ(Clips().size(), 12u);
    for (const Shipped& clip : Clips()) {
        SCOPED_TRACE(clip.info.name);
        EXPECT_LT(PeakDb(clip.samples), -1.0);
        EXPECT_GT(PeakDb(clip.samples), -12.0);          // not near silent either
        EXPECT_LT(std::abs(Mean(clip.samples)), 0.001);  // under -60 dBFS
    }
}

TEST(ClipsTest, EffectsAreShortSoftEdgedAndEquallyLoud) {
    std::vector<double> loudness;
    for (const Shipped& clip : Clips()) {
        if (clip.info.music) {
            continue;
        }
        SCOPED_TRACE(clip.info.name);
        const bool key = std::string(clip.info.name) == "keyboardTypeSound";
        EXPECT_LT(clip.Seconds(), key ? 0.08 : 0.6);
        EXPECT_GT(clip.Seconds(), 0.02);
        // No click where the effect starts or stops.
        EXPECT_LT(std::abs(clip.samples.front()), 0.005);
        EXPECT_LT(std::abs(clip.samples.back()), 0.005);
        loudness.push_back(LoudnessDb(clip.samples));
    }
    ASSERT_EQ(loudness.size(), 10u);
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *quietest, 4.0) << "loudest 50 ms window, dBFS";
}

TEST(ClipsTest, MusicLoopsLastHalfAMinuteAndJoinWithoutAClick) {
    int loops = 0;
    for (const Shipped& clip : Clips()) {
        if (!clip.info.music) {
            continue;
        }
        ++loops;
        SCOPED_TRACE(clip.info.name);
        EXPECT_GE(clip.Seconds(), 30.0);
        // The step from the last sample back to the first is no bigger than the steps the music
        // takes anyway around it; a hard cut would jump several times further.
        EXPECT_LE(SeamStep(clip.samples), 3 * TypicalStep(clip.samples));
        // The loop plays on at its level across the seam: the half seconds either side match.
        const std::size_t half = kSampleRate / 2;
        const std::vector<double> end(clip.samples.end() - half, clip.samples.end());
        const std::vector<double> start(clip.samples.begin(), clip.samples.begin() + half);
        EXPECT_NEAR(LoudnessDb(end), LoudnessDb(start), 6.0);
        // Music sits under the effects.
        EXPECT_LT(LoudnessDb(clip.samples), kEffectLoudnessDb);
    }
    EXPECT_EQ(loops, 2);
}

// A rendered loop cut at an arbitrary point jumps; the check above must see that.
TEST(ClipsTest, TheSeamCheckSeesACutLoop) {
    const auto music = std::find_if(Clips().begin(), Clips().end(),
                                    [](const Shipped& clip) { return clip.info.music; });
    ASSERT_NE(music, Clips().end());
    std::vector<double> cut(music->samples.begin(), music->samples.end() - kSampleRate / 7);
    EXPECT_GT(SeamStep(cut), 3 * TypicalStep(cut));
}

}  // namespace
}  // namespace topten::synth
