// The mixer's own parts, without a device: WAV files of the formats the reader takes, read and
// converted to 16-bit mono at 22,050 Hz, looping without a seam, and the mixing of effects over
// the music at their volumes.
#include "SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WavReader.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

using namespace std::string_literals;

// WAV numbers are little-endian. Shifting the value out byte by byte gives that order on any host:
// 0x4000 becomes 00 40.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
// Low half first, so all four bytes run from lowest to highest.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The defaults are already what the mixer plays, so Wav({}, data) gives a clip whose samples can
// be compared exactly.
struct WavShape {
    unsigned tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible (PCM inside)
    unsigned bits = 16;
    unsigned channels = 1;
    std::uint32_t rate = kMixRate;
};

// A WAV file of `shape` holding `data`, with a chunk the reader must step over first.
std::string Wav(const WavShape& shape, const std::string& data) {
    std::string format;
    Put16(format, shape.tag);
    Put16(format, shape.channels);
    Put32(format, shape.rate);
    // Bytes a second, then bytes a frame: 16-bit stereo at 44,100 Hz gives 176,400 and 4.
    Put32(format, shape.rate * shape.channels * shape.bits / 8);
    Put16(format, shape.channels * shape.bits / 8);
    Put16(format, shape.bits);
    // The extension is 22 bytes: 2 of valid bits, 4 of channel mask and 16 of sub-format. Only the
    // first two bytes of the sub-format carry the tag; the rest are zeros here, so the reader has
    // to accept it by the tag alone.
    if (shape.tag == 0xFFFE) {
        Put16(format, 22);
        Put16(format, shape.bits);
        Put32(format, 0);
        Put16(format, 1);  // the sub-format: PCM
        format += std::string(14, '\0');
    }
    std::string body = "WAVE";
    body += "LIST";
    // The size leaves out the padding byte. A reader that steps over just 3 bytes lands on the
    // padding and misses the format chunk.
    Put32(body, 3);
    body += std::string("abc") + '\0';  // odd size, padded
    body += "fmt ";
    Put32(body, static_cast<std::uint32_t>(format.size()));
    body += format;
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    // The RIFF size counts from "WAVE" on, so it is the file's length less 8.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// `count` 16-bit samples counting up from `first`.
std::string Ramp16(int first, int count) {
    std::string data;
    for (int i = 0; i < count; ++i) {
        // Going through uint16_t wraps a negative sample to its two's complement bits. As
        // neighbours differ by one, a lost or repeated sample shows up in a comparison.
        Put16(data, static_cast<unsigned>(static_cast<std::uint16_t>(first + i)));
    }
    return data;
}

class MixerFiles : public testing::Test {
  protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = dir_.Path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // Each call rewrites the same clip.wav, so the tests finish with one reader before they open
    // the next.
    WavReader Open(const std::string& bytes) {
        std::string error;
        std::optional<WavReader> reader = WavReader::Open(Write("clip.wav", bytes), &error);
        EXPECT_TRUE(reader) << error;
        return std::move(*reader);
    }
    // Reads once, at most `most` samples, and cuts the buffer to the count returned; a shorter
    // result means the track ended.
    std::vector<Sint16> ReadAll(WavReader& reader, bool loop, int most) {
        std::vector<Sint16> samples(static_cast<std::size_t>(most));
        samples.resize(static_cast<std::size_t>(reader.Read(samples.data(), most, loop)));
        return samples;
    }

    test::TempDirectory dir_;
};

// A steady level survives resampling and mixing down, so one expected value serves all the
// formats. Half of full scale is 0x4000 in 16 bits, and the stereo case shows that channels are
// averaged, as their sum would be 0x8000.
TEST_F(MixerFiles, EachFormatIsReadAsMonoAtTheMixRate) {
    struct Case {
        const char* what;
        WavShape shape;
        std::string frame;  // one frame of a steady level of about half the full scale
        int frames;
        int expectedSamples;
    };
    // 8-bit WAV samples are unsigned around 0x80: (0xC0 - 0x80) * 256 = 0x4000.
    std::string s16Stereo, s32, f32, u8 = std::string(1, static_cast<char>(0xC0));
    Put16(s16Stereo, 0x4000);
    Put16(s16Stereo, 0x4000);
    Put32(s32, 0x40000000);
    Put32(f32, 0x3F000000);  // 0.5f
    std::string s16;
    Put16(s16, 0x4000);
    const std::vector<Case> cases = {
        {"16-bit mono at 22,050 Hz", {}, s16, 2000, 2000},
        {"16-bit stereo at 44,100 Hz", {1, 16, 2, 44100}, s16Stereo, 4000, 2000},
        {"8-bit", {1, 8, 1, kMixRate}, u8, 2000, 2000},
        {"32-bit", {1, 32, 1, kMixRate}, s32, 2000, 2000},
        {"32-bit float", {3, 32, 1, kMixRate}, f32, 2000, 2000},
        {"extensible 16-bit", {0xFFFE, 16, 1, kMixRate}, s16, 2000, 2000},
    };
    for (const Case& c : cases) {
        std::string data;
        for (int i = 0; i < c.frames; ++i) {
            data += c.frame;
        }
        WavReader reader = Open(Wav(c.shape, data));
        const std::vector<Sint16> samples = ReadAll(reader, false, 10000);
        EXPECT_NEAR(static_cast<double>(samples.size()), c.expectedSamples, 8) << c.what;
        // Guards the index below, which would be out of bounds on an empty result. The middle
        // sample is taken because a resampler can bend the level near the ends.
        ASSERT_GT(samples.size(), 1000u) << c.what;
        EXPECT_NEAR(samples[samples.size() / 2], 0x4000, 200) << c.what;
    }
}

TEST_F(MixerFiles, AFileThatIsNoUsableWavIsRefusedWithItsReason) {
    std::string fmt16;
    Put16(fmt16, 1);
    // Each file is wrong in one way, so its reason shows which check refused it. The raw strings
    // need the s suffix, since a plain literal would end at its first zero byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not a sound", "not a WAV file"},
        {Wav({1, 24, 1, kMixRate}, std::string(30, '\1')), "not supported"},
        {Wav({}, ""), "no samples"},
        {Wav({1, 16, 0, kMixRate}, Ramp16(0, 10)), "out of range"},
        {"RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd"s, "before their format"},
        {"RIFF\x10\0\0\0WAVEfmt \x10\0\0\0"s + fmt16, "cut short"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(WavReader::Open(Write("bad.wav", bytes), &error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << reason << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(WavReader::Open(dir_.Path() / "missing.wav", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(MixerFiles, ALoopGoesRoundWithoutASeamAndATrackEnds) {
    WavReader looping = Open(Wav({}, Ramp16(1, 100)));
    std::vector<Sint16> expected;
    // 1 to 100 twice, then 1 to 50: sample 100 is followed directly by 1, with no silence between.
    for (int i = 0; i < 250; ++i) {
        expected.push_back(static_cast<Sint16>(1 + i % 100));
    }
    EXPECT_EQ(ReadAll(looping, true, 250), expected);

    WavReader once = Open(Wav({}, Ramp16(1, 100)));
    // The first read gets the whole track though more was asked for; the next one gets nothing, so
    // an ended track does not start again.
    EXPECT_EQ(ReadAll(once, false, 250).size(), 100u);
    EXPECT_TRUE(ReadAll(once, false, 10).empty());
}

TEST_F(MixerFiles, ALoopWhoseDataChunkClaimsMoreThanTheFileHoldsGoesRoundAtTheFilesEnd) {
    std::string file = Wav({}, Ramp16(1, 100));
    file.resize(file.size() - 1);  // the last sample cut in half: 99 whole ones are left
    // The first "data" is the chunk's id, as nothing before it contains that word; its size field
    // follows the four letters.
    const auto sizeAt = file.find("data") + 4;
    // The true size was 200 bytes. The second claim is the largest a 32-bit size can hold, which
    // would overflow if added to an offset in 32 bits.
    for (const std::uint32_t claimed : {400u, 0xFFFFFFFFu}) {
        std::string claim;
        Put32(claim, claimed);
        file.replace(sizeAt, 4, claim);
        WavReader looping = Open(file);
        const std::vector<Sint16> samples = ReadAll(looping, true, 300);
        ASSERT_EQ(samples.size(), 300u) << claimed;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Three rounds of 99 and 3 samples more. The value after 99 must be 1; a 100 or a
            // stray value would mean the half sample was played.
            ASSERT_EQ(samples[i], static_cast<Sint16>(1 + i % 99)) << claimed << " at " << i;
        }
    }
}

TEST_F(MixerFiles, EffectsAddOverTheMusicAtTheirVolumesAndClip) {
    // Two voices, both taken by the first two effects; the music needs none of them.
    SoundMixer mixer(2);
    const auto loud = std::make_shared<const std::vector<Sint16>>(4, Sint16{30000});
    const auto quiet = std::make_shared<const std::vector<Sint16>>(2, Sint16{1000});
    EXPECT_TRUE(mixer.Play(loud, 1));
    EXPECT_TRUE(mixer.Play(quiet, 0.5f));
    EXPECT_FALSE(mixer.Play(quiet, 1)) << "every voice is busy";
    mixer.PlayMusic(Open(Wav({}, Ramp16(100, 3))), false);
    mixer.SetMusicVolume(0.5f);

    // Filled with -1 so that the zeros at the end prove Mix writes silence there. The first sample
    // is 30000 + 1000 * 0.5 + 100 * 0.5 = 30550; the second has 50.5 of music and drops the half.
    // The quiet effect ends after two samples, the music after three, the loud effect after four.
    std::vector<Sint16> out(6, -1);
    mixer.Mix(out.data(), 6);
    EXPECT_EQ(out, (std::vector<Sint16>{30550, 30550, 30051, 30000, 0, 0}));
    EXPECT_FALSE(mixer.musicPlaying()) << "the track played to its end";
    EXPECT_TRUE(mixer.Play(quiet, 1)) << "the voices came free";

    const auto high = std::make_shared<const std::vector<Sint16>>(1, Sint16{32000});
    const auto low = std::make_shared<const std::vector<Sint16>>(1, Sint16{-32000});
    SoundMixer clipping(4);
    clipping.Play(high, 1);
    clipping.Play(high, 1);
    // Two highs add up to 64000, which would wrap to -1536 in 16 bits. Each effect is one sample
    // long, so the highs are over before the lows are mixed.
    Sint16 sample = 0;
    clipping.Mix(&sample, 1);
    EXPECT_EQ(sample, 32767);
    clipping.Play(low, 1);
    clipping.Play(low, 1);
    clipping.Mix(&sample, 1);
    EXPECT_EQ(sample, -32768);
}

// Silent music still moves on: the first Mix uses up samples 1 to 4, so the track is heard from 5
// once the volume is back.
TEST_F(MixerFiles, MusicAtVolumeZeroPlaysOnSilently) {
    SoundMixer mixer(1);
    mixer.PlayMusic(Open(Wav({}, Ramp16(1, 10))), false);
    mixer.SetMusicVolume(0);
    std::vector<Sint16> out(4);
    mixer.Mix(out.data(), 4);
    EXPECT_EQ(out, (std::vector<Sint16>(4, 0)));
    mixer.SetMusicVolume(1);
    mixer.Mix(out.data(), 4);
    EXPECT_EQ(out, (std::vector<Sint16>{5, 6, 7, 8}));
}

}  // namespace
}  // namespace topten
