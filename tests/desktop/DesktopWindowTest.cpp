// The desktop window run for a few seconds with no display: it opens at the splash and then the
// home screen, or at the level asked for; it scales the scene to the window, quits by itself and
// leaves a PNG of the window's last frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace topten::desktop::test {
namespace {

constexpr auto kExitTimeout = std::chrono::seconds(60);  // generous, for the sanitizer build

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

using Environment = std::vector<std::pair<std::string, std::string>>;

// The window's program with `options`, on the dummy drivers; its exit status.
int RunWindow(const topten::test::TempDirectory& dir, const std::vector<std::string>& options,
              const Environment& locale = {}) {
    topten::test::ChildSetup setup;
    setup.arguments = {TOPTEN_BINARY, "--data-dir",        (dir.Path() / "data").string(),
                       "--offline",   "--database",        "http://127.0.0.1:1/",
                       "--identity",  "http://127.0.0.1:1"};
    setup.arguments.insert(setup.arguments.end(), options.begin(), options.end());
    setup.errorFile = dir.Path() / "stderr";
    setup.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    setup.environment.insert(setup.environment.end(), locale.begin(), locale.end());
    topten::test::ChildProcess game(setup);
    return game.Wait(kExitTimeout);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The English question data, and a player record whose English frontier is `frontier`.
void SeedData(const topten::test::TempDirectory& dir, const std::string& frontier = "") {
    std::filesystem::create_directories(dir.Path() / "data");
    std::filesystem::copy_file(TOPTEN_ENGLISH_QUESTIONS,
                               dir.Path() / "data" / "CurrentQuestionData.txt");
    if (!frontier.empty()) {
        std::ofstream(dir.Path() / "data" / "userData.txt")
            << R"({"coins": 20, "currentLanguageIndex": 0, "emailId": "guest@example.com",
                  "userLanguageUnlockDatas": [)"
            << frontier << "]}";
    }
}

SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

Picture LoadPicture(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
    return Picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                          : nullptr);
}

TEST(DesktopWindowTest, OpensTheStartLevelScaledAndQuitsWithAScreenshot) {
    topten::test::TempDirectory dir;
    SeedData(dir);
    const std::filesystem::path file = dir.Path() / "last.png";
    ASSERT_EQ(RunWindow(dir, {"--screen", "360x640", "--quit-after", "1", "--start-level", "0,0,0",
                              "--screenshot-on-exit", file.string()}),
              0);

    const Picture picture = LoadPicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 360);
    EXPECT_EQ(picture->h, 640);
    // At a third of the reference size the gameplay screen's help panel covers the middle
    // (near white) with its orange OK button at y 1420 / 3.
    const SDL_Color panel = PixelAt(picture.get(), 180, 220);
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 200);
    const SDL_Color ok = PixelAt(picture.get(), 180, 473);
    EXPECT_GT(ok.r, 200);
    EXPECT_LT(ok.b, 100);
}

// Without a start level the splash hands over to home, whose play button has risen by 3 s.
TEST(DesktopWindowTest, OpensAtTheSplashThenHome) {
    topten::test::TempDirectory dir;
    SeedData(dir);
    const std::filesystem::path file = dir.Path() / "last.png";
    ASSERT_EQ(RunWindow(dir, {"--screen", "360x640", "--quit-after", "3", "--screenshot-on-exit",
                              file.string()}),
              0);
    const Picture picture = LoadPicture(file);
    ASSERT_TRUE(picture);
    const SDL_Color play = PixelAt(picture.get(), 250, 430);  // 300 below the centre, a third
    EXPECT_GT(play.g, 110);
    EXPECT_LT(play.r, 100);
}

// A first run takes the user's locale as the device language, unless --system-language says
// otherwise.
TEST(DesktopWindowTest, TheFirstRunPicksTheLanguageOfTheLocale) {
    const Environment swedish = {
        {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "sv_SE.UTF-8"}};
    struct Case {
        std::vector<std::string> options;
        const char* stored;
    };
    for (const Case& c : {Case{{}, R"("CurrentLanguageIndex":6)"},
                          Case{{"--system-language", "German"}, R"("CurrentLanguageIndex":3)"}}) {
        topten::test::TempDirectory dir;
        std::vector<std::string> options = {"--quit-after", "0.5"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(RunWindow(dir, options, swedish), 0);
        EXPECT_NE(ReadAll(dir.Path() / "data" / "prefs.json").find(c.stored), std::string::npos)
            << c.stored;
    }
}

// The frontier level opens as a start level (one beyond the shipped levels says so); another
// level is refused.
TEST(DesktopWindowTest, TheFrontierStartLevelOpensAndAnotherIsRefused) {
    const std::string frontier =
        R"({"currentGamePackIndex": 5, "currentLevelIndex": 9, "currentPackIndex": 19,
            "languageName": "English", "UnlockedLettersIndexList": []})";
    const std::string tried = "Data Not Available. Comming Soon! (game 5, pack 19, level 9)";
    {
        topten::test::TempDirectory dir;
        SeedData(dir, frontier);
        ASSERT_EQ(RunWindow(dir, {"--quit-after", "0.2", "--start-level", "5,19,9"}), 0);
        EXPECT_NE(ReadAll(dir.Path() / "stderr").find(tried), std::string::npos);
    }
    topten::test::TempDirectory dir;
    SeedData(dir, frontier);
    ASSERT_EQ(RunWindow(dir, {"--quit-after", "0.2", "--start-level", "0,0,1"}), 2);
    const std::string log = ReadAll(dir.Path() / "stderr");
    EXPECT_NE(log.find("--start-level 0,0,1 is not the player's frontier level 5,19,9"),
              std::string::npos)
        << log;
}

// Once the level's opening animations are over, an untouched window presents nothing: 20 s of
// quiet at the end of the run, by the window's own account of its last present.
TEST(DesktopWindowTest, AnIdleWindowPresentsNothingFor20Seconds) {
    constexpr double kRunSeconds = 25, kQuietSeconds = 20;
    topten::test::TempDirectory dir;
    SeedData(dir);
    ASSERT_EQ(RunWindow(dir, {"--quit-after", std::to_string(kRunSeconds)}), 0);
    const std::string log = ReadAll(dir.Path() / "stderr");
    int presents = 0;
    double last = 0;
    const std::size_t at = log.find("frames presented");
    ASSERT_NE(at, std::string::npos) << log;
    const std::size_t line = log.rfind('\n', at);
    ASSERT_EQ(std::sscanf(log.c_str() + (line == std::string::npos ? 0 : line + 1),
                          "topten: %d frames presented, the last %lf s", &presents, &last),
              2)
        << log;
    EXPECT_GT(presents, 0);
    EXPECT_LE(last, kRunSeconds - kQuietSeconds) << presents << " frames presented";
}

TEST(DesktopWindowTest, HelpNamesTheKeysAndOptionsAndOpensNothing) {
    topten::test::ChildSetup setup;
    setup.arguments = {TOPTEN_BINARY, "--help"};
    topten::test::ChildProcess help(setup);
    const std::string text = help.ReadToEnd(kExitTimeout);
    EXPECT_EQ(help.Wait(kExitTimeout), 0);
    for (const char* named : {"usage: topten", "--headless", "F12", "Escape", "--start-level",
                              "--screenshot-on-exit", "--consent"}) {
        EXPECT_NE(text.find(named), std::string::npos) << named;
    }
}

TEST(DesktopWindowTest, BadOptionsEndTheStart) {
    topten::test::TempDirectory dir;
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--quit-after", "-1"}, {"--screenshot-on-exit"}, {"--fps", "0"}, {"--bogus"}}) {
        EXPECT_EQ(RunWindow(dir, options), 2) << options.front();
    }
}

// The folder held as a running game holds it: the window's start is refused, naming the folder.
TEST(DesktopWindowTest, AStartOnAFolderAnotherGameHoldsIsRefused) {
    topten::test::TempDirectory dir;
    SeedData(dir);
    const int held = ::open((dir.Path() / "data").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunWindow(dir, {"--quit-after", "0.5"}), 2);
    ::close(held);
    EXPECT_NE(ReadAll(dir.Path() / "stderr")
                  .find("the data folder " + (dir.Path() / "data").string() +
                        " is in use by another running game"),
              std::string::npos)
        << ReadAll(dir.Path() / "stderr");
    EXPECT_EQ(RunWindow(dir, {"--quit-after", "0.5"}), 0) << "free once the other is gone";
}

}  // namespace
}  // namespace topten::desktop::test
