// The desktop window under Xvfb with SDL's disk audio driver, which writes what the mixer plays
// to a file: the game's music is heard with the switches on, and nothing with both off.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace topten::desktop::test {
namespace {

constexpr auto kExitTimeout = std::chrono::seconds(60);
constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";

// Runs the window for 1.5 s on the player's level and returns the 16-bit samples it played.
std::vector<std::int16_t> RecordRun(const topten::test::TempDirectory& dir) {
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(TOPTEN_ENGLISH_QUESTIONS, data / "CurrentQuestionData.txt",
                               std::filesystem::copy_options::overwrite_existing);
    topten::test::ChildSetup setup;
    setup.arguments = {
        TOPTEN_BINARY,         "--data-dir", data.string(),        "--offline",    "--database",
        "http://127.0.0.1:1/", "--identity", "http://127.0.0.1:1", "--quit-after", "1.5"};
    const std::filesystem::path recording = dir.Path() / "played.raw";
    setup.environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", recording.string()}};
    if (std::filesystem::exists(kXvfbRun)) {
        setup.arguments.insert(setup.arguments.begin(), {kXvfbRun, "-a"});
        // X11, D-Bus and Mesa keep memory to the end of the process, which the sanitizer build's
        // leak check would count; the game's own leaks are checked on the dummy drivers.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        setup.environment.emplace_back("ASAN_OPTIONS",
                                       std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0");
    } else {
        setup.environment.emplace_back("SDL_VIDEODRIVER", "dummy");
    }
    setup.errorFile = dir.Path() / "stderr";
    topten::test::ChildProcess game(setup);
    EXPECT_EQ(game.Wait(kExitTimeout), 0);

    std::ifstream in(recording, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

double RmsDb(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    const double rms =
        std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
    return 20 * std::log10(std::max(rms, 1e-3) / 32768);
}

TEST(DesktopAudioTest, TheMusicIsHeardWithTheSwitchesOnAndNothingWithBothOff) {
    {
        topten::test::TempDirectory dir;
        const std::vector<std::int16_t> played = RecordRun(dir);
        // The mixer plays 22,050 mono samples a second.
        ASSERT_GT(played.size(), 11025u) << "less than half a second was recorded";
        // The gameplay track at the scene's music volume is near -23 dBFS.
        EXPECT_GT(RmsDb(played), -35);
        EXPECT_LT(RmsDb(played), -10);
    }
    topten::test::TempDirectory dir;
    std::filesystem::create_directories(dir.Path() / "data");
    std::ofstream(dir.Path() / "data" / "prefs.json") << R"({"isSoundOn": 1, "isMusicOn": 1})";
    const std::vector<std::int16_t> played = RecordRun(dir);
    ASSERT_GT(played.size(), 11025u);
    EXPECT_EQ(std::count(played.begin(), played.end(), 0), static_cast<long>(played.size()));
}

}  // namespace
}  // namespace topten::desktop::test
