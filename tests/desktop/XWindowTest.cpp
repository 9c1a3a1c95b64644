// The desktop window on an X server of its own (Xvfb), driven with real X input through xdotool:
// on a laptop-sized display with a window manager its frame fits and it keeps a usable smallest
// size; on a display at twice the density it draws its text at device pixels; the physical
// keyboard types only what the on-screen one carries; a resting mouse shows a button's hover face
// (on the green play button and a near-white settings row alike); and it sets its icon for the
// window manager.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scene/SceneLook.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"
#include "support/WaitUntil.h"

namespace topten::desktop::test {
namespace {

using namespace std::chrono_literals;
using topten::test::ChildProcess;
using topten::test::ChildSetup;
using topten::test::TempDirectory;
using topten::test::WaitUntil;

constexpr auto kToolTimeout = 10s;
constexpr auto kGameTimeout = 60s;  // generous, for the sanitizer build
constexpr const char* kTitle = "Top Ten Quiz";

bool Installed(const char* program) {
    return std::filesystem::exists(std::string("/usr/bin/") + program);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Picture LoadPicture(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    return Picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                          : nullptr);
}

// Brightness of a pixel, 0-255.
double Luma(const SDL_Surface& picture, int x, int y) {
    const auto* p = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch + x * 4;
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// A program's standard output, once it has ended.
std::string Output(const std::vector<std::string>& arguments, const std::string& display) {
    ChildSetup setup;
    setup.arguments = arguments;
    setup.arguments.front() = "/usr/bin/" + setup.arguments.front();
    setup.environment = {{"DISPLAY", display}};
    ChildProcess tool(setup);
    std::string text = tool.ReadToEnd(kToolTimeout);
    tool.Wait(kToolTimeout);
    return text;
}

// Xvfb on a display of its own, with openbox as its window manager if asked.
class XServer {
  public:
    XServer(const std::string& screen, int dpi, bool windowManager) {
        // Xvfb picks a display number no other server holds and writes it on its stdout, so tests
        // running side by side never share one.
        ChildSetup setup;
        setup.arguments = {
            "/usr/bin/Xvfb", "-displayfd",        "1",         "-screen", "0", screen + "x24",
            "-dpi",          std::to_string(dpi), "-nolisten", "tcp"};
        setup.errorFile = "/dev/null";
        server_ = std::make_unique<ChildProcess>(setup);
        const std::optional<std::string> number = server_->ReadLine(20s);
        if (!number || number->empty()) {
            server_.reset();
            return;
        }
        display_ = ":" + *number;
        if (server_ && windowManager) {
            ChildSetup setup;
            setup.arguments = {"/usr/bin/openbox"};
            setup.environment = {{"DISPLAY", display_}};
            setup.errorFile = "/dev/null";
            manager_ = std::make_unique<ChildProcess>(setup);
            WaitUntil(
                [&] {
                    return Output({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, display_)
                               .find("window id") != std::string::npos;
                },
                10s, 50ms);
        }
    }
    bool ok() const { return server_ != nullptr; }
    const std::string& display() const { return display_; }

  private:
    std::string display_;
    std::unique_ptr<ChildProcess> server_, manager_;  // the manager ends before the server
};

// The game's window on `display`, with the English questions in its data folder.
std::unique_ptr<ChildProcess> StartGame(const TempDirectory& dir, const std::string& display,
                                        const std::vector<std::string>& options) {
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(TOPTEN_ENGLISH_QUESTIONS, data / "CurrentQuestionData.txt",
                               std::filesystem::copy_options::overwrite_existing);
    ChildSetup setup;
    setup.arguments = {TOPTEN_BINARY, "--data-dir",          data.string(), "--offline",
                       "--database",  "http://127.0.0.1:1/", "--identity",  "http://127.0.0.1:1"};
    setup.arguments.insert(setup.arguments.end(), options.begin(), options.end());
    setup.errorFile = dir.Path() / "stderr";
    // X11 and Mesa keep memory to the end of the process, which the sanitizer build's leak check
    // would count; the game's own leaks are checked on the dummy drivers.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setup.environment = {
        {"DISPLAY", display},
        {"SDL_AUDIODRIVER", "dummy"},
        {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}};
    return std::make_unique<ChildProcess>(setup);
}

// The game window's id, once it is shown.
std::string WindowId(const std::string& display) {
    std::string id;
    WaitUntil(
        [&] {
            std::istringstream(
                Output({"xdotool", "search", "--onlyvisible", "--name", kTitle}, display)) >>
                id;
            return !id.empty();
        },
        30s, 100ms);
    return id;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry GeometryOf(const std::string& window, const std::string& display) {
    const std::string text = Output({"xwininfo", "-id", window}, display);
    Geometry g;
    const auto number = [&](const std::string& label) {
        const std::size_t at = text.find(label);
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
    };
    g.x = number("Absolute upper-left X:");
    g.y = number("Absolute upper-left Y:");
    g.width = number("Width:");
    g.height = number("Height:");
    return g;
}

// The picture F12 saved in the data folder, once there is one.
std::optional<std::filesystem::path> ScreenshotIn(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("screenshot-")) {
            return entry.path();
        }
    }
    return std::nullopt;
}

class XWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool", "xprop", "xwininfo", "openbox"}) {
            if (!Installed(program)) {
                GTEST_SKIP() << program << " is not installed (scripts/setup.sh installs it)";
            }
        }
    }
};

TEST_F(XWindowTest, OnALaptopTheFramedWindowFitsAndKeepsAUsableSmallestSize) {
    XServer x("1366x768", 96, true);
    ASSERT_TRUE(x.ok());
    TempDirectory dir;
    auto game = StartGame(dir, x.display(), {"--quit-after", "6"});
    const std::string window = WindowId(x.display());
    ASSERT_FALSE(window.empty());
    // The frame (left, right, top, bottom) once the window manager has put it up.
    int left = 0, right = 0, top = 0, bottom = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::string extents =
                Output({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}, x.display());
            const std::size_t at = extents.find('=');
            return at != std::string::npos &&
                   std::sscanf(extents.c_str() + at + 1, " %d, %d, %d, %d", &left, &right, &top,
                               &bottom) == 4 &&
                   top > 0;
        },
        10s, 50ms));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const Geometry g = GeometryOf(window, x.display());
            return g.y - top >= 0 && g.y + g.height + bottom <= 768;
        },
        10s, 50ms));
    const Geometry opened = GeometryOf(window, x.display());
    EXPECT_GE(opened.x - left, 0);
    EXPECT_LE(opened.x + opened.width + right, 1366);
    EXPECT_NEAR(opened.width * 16.0 / 9.0, opened.height, 2.0);  // portrait
    EXPECT_GE(opened.height, 768 - top - bottom - 2);            // as tall as fits

    Output({"xdotool", "windowsize", window, "60", "60"}, x.display());
    WaitUntil([&] { return GeometryOf(window, x.display()).width != opened.width; }, 2s, 50ms);
    const Geometry shrunk = GeometryOf(window, x.display());
    EXPECT_GE(shrunk.width, 360);
    EXPECT_GE(shrunk.height, 640);
    EXPECT_EQ(game->Wait(kGameTimeout), 0);
    // The next start finds the window where the player left it.
    std::ifstream kept(dir.Path() / "data" / "window.json");
    const std::string placement{std::istreambuf_iterator<char>(kept), {}};
    EXPECT_NE(placement.find("\"width\":" + std::to_string(shrunk.width)), std::string::npos)
        << placement;
}

// The edge pixels of the middle of the home screen's play button (its caption), where the
// brightness steps by more than a third of the range to the next pixel right or below.
int SharpEdges(const SDL_Surface& picture, double upscale) {
    const auto at = [&](double x, double y) {  // bilinear, in the picture's own pixels
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const double fx = x - x0, fy = y - y0;
        const int x1 = std::min(x0 + 1, picture.w - 1), y1 = std::min(y0 + 1, picture.h - 1);
        return (Luma(picture, x0, y0) * (1 - fx) + Luma(picture, x1, y0) * fx) * (1 - fy) +
               (Luma(picture, x0, y1) * (1 - fx) + Luma(picture, x1, y1) * fx) * fy;
    };
    const int width = static_cast<int>(picture.w * upscale),
              height = static_cast<int>(picture.h * upscale);
    int edges = 0;
    for (int y = static_cast<int>(height * 0.62); y < height * 0.69; ++y) {
        for (int x = static_cast<int>(width * 0.40); x < width * 0.66; ++x) {
            const double here = at(x / upscale, y / upscale);
            if (std::abs(at((x + 1) / upscale, y / upscale) - here) > 85 ||
                std::abs(at(x / upscale, (y + 1) / upscale) - here) > 85) {
                ++edges;
            }
        }
    }
    return edges;
}

TEST_F(XWindowTest, AtTwiceTheDensityTheWindowDrawsItsTextAtDevicePixels) {
    Picture pictures[2];
    for (int density : {1, 2}) {
        XServer x(density == 1 ? "1366x768" : "2732x1536", 96 * density, false);
        ASSERT_TRUE(x.ok());
        TempDirectory dir;
        const auto file = dir.Path() / "home.png";
        auto game = StartGame(
            dir, x.display(),
            {"--screen", "400x711", "--quit-after", "3.5", "--screenshot-on-exit", file.string()});
        ASSERT_EQ(game->Wait(kGameTimeout), 0);
        pictures[density - 1] = LoadPicture(file);
        ASSERT_TRUE(pictures[density - 1]) << IMG_GetError();
    }
    EXPECT_EQ(pictures[0]->w, 400);
    EXPECT_EQ(pictures[1]->w, 800);
    EXPECT_EQ(pictures[1]->h, 1422);
    // Drawn at twice the pixels, the caption's edges stay sharp; the small picture blown up to the
    // same size has soft ones.
    const int sharp = SharpEdges(*pictures[1], 1), blown = SharpEdges(*pictures[0], 2);
    EXPECT_GT(sharp, 2 * blown) << sharp << " sharp edge pixels against " << blown;
}

TEST_F(XWindowTest, TheComputersKeyboardTypesOnlyWhatTheOnScreenKeyboardCarries) {
    XServer x("1366x768", 96, false);
    ASSERT_TRUE(x.ok());
    TempDirectory dir;
    std::filesystem::create_directories(dir.Path() / "data");
    std::ofstream(dir.Path() / "data" / "prefs.json") << R"({"isHelpDisplayed": 1})";
    auto game = StartGame(dir, x.display(), {"--start-level", "0,0,0", "--quit-after", "10"});
    const std::string window = WindowId(x.display());
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(3s);  // the level's opening, on a busy machine too
    // Digits and signs are no keys of the English keyboard: what stays is "RUSSIA", an answer.
    Output({"xdotool", "type", "--window", window, "--delay", "40", "r1u2s#s4i=a6"}, x.display());
    Output({"xdotool", "key", "--window", window, "Return"}, x.display());
    ASSERT_EQ(game->Wait(kGameTimeout), 0);
    std::ifstream record(dir.Path() / "data" / "userData.txt");
    const std::string text{std::istreambuf_iterator<char>(record), {}};
    EXPECT_EQ(text.find(R"("languageName":"English","UnlockedLettersIndexList":[])"),
              std::string::npos)
        << text;
}

// What F12 saves next in the data folder, taken out of it as `name`.
Picture Screenshot(const std::string& window, const std::string& display,
                   const std::filesystem::path& folder, const std::string& name) {
    Output({"xdotool", "key", "--window", window, "F12"}, display);
    std::optional<std::filesystem::path> saved;
    WaitUntil([&] { return (saved = ScreenshotIn(folder)).has_value(); }, 5s, 50ms);
    if (!saved) {
        return nullptr;
    }
    std::this_thread::sleep_for(200ms);  // written whole
    const std::filesystem::path kept = folder.parent_path() / (name + ".png");
    std::filesystem::rename(*saved, kept);
    return LoadPicture(kept);
}

const Uint8* PixelOf(const Picture& picture, int x, int y) {
    return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
}

TEST_F(XWindowTest, AMouseRestingOnAButtonShowsItsHoverFaceAndTheWindowHasItsIcon) {
    XServer x("1366x768", 96, false);  // a bare server: the icon is the window's own property
    ASSERT_TRUE(x.ok());
    TempDirectory dir;
    auto game = StartGame(dir, x.display(), {"--screen", "400x711", "--quit-after", "60"});
    const std::string window = WindowId(x.display());
    ASSERT_FALSE(window.empty());
    EXPECT_NE(Output({"xprop", "-id", window, "_NET_WM_ICON"}, x.display()).find("128 x 128"),
              std::string::npos);
    std::this_thread::sleep_for(2500ms);  // home's buttons have risen
    const Geometry g = GeometryOf(window, x.display());
    const auto rest = [&](int px, int py) {
        Output({"xdotool", "mousemove", std::to_string(g.x + px), std::to_string(g.y + py)},
               x.display());
        std::this_thread::sleep_for(300ms);
    };
    const auto shot = [&](const std::string& name) {
        return Screenshot(window, x.display(), dir.Path() / "data", name);
    };
    // The green play button's left end, clear of its caption and symbol, 300 units below the
    // middle: darker, as lighter would leave its white caption hard to read.
    const int px = g.width / 2 - g.width * 250 / 1080, py = g.height / 2 + g.width * 300 / 1080;
    const Picture home = shot("home");
    rest(px, py);
    const Picture play = shot("home-play-hovered");
    ASSERT_TRUE(home && play) << IMG_GetError();
    EXPECT_LT(Luma(*play, px, py), Luma(*home, px, py) - 10);

    // Settings (the first control in reading order), with the mouse on the shade beside its card.
    rest(2, g.height - 2);
    Output({"xdotool", "key", "--window", window, "Tab"}, x.display());
    Output({"xdotool", "key", "--window", window, "Return"}, x.display());
    std::this_thread::sleep_for(1500ms);
    const Picture settings = shot("settings");
    ASSERT_TRUE(settings) << IMG_GetError();
    // The lowest row's face in the middle: the quit row, near white.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    const int rx = g.width / 2;
    int ry = -1;
    for (int y = 0; y < g.height; ++y) {
        const Uint8* p = PixelOf(settings, rx, y);
        if (std::abs(p[0] - channel(look::kRow.r)) <= 2 &&
            std::abs(p[1] - channel(look::kRow.g)) <= 2 &&
            std::abs(p[2] - channel(look::kRow.b)) <= 2) {
            ry = y;
        }
    }
    ASSERT_GE(ry, 0) << "no settings row";
    ry -= 4;  // inside its face
    rest(rx, ry);
    const Picture row = shot("settings-row-hovered");
    ASSERT_TRUE(row) << IMG_GetError();
    EXPECT_LT(Luma(*row, rx, ry), Luma(*settings, rx, ry) - 10);
    // The quit row closes the window.
    Output({"xdotool", "click", "1"}, x.display());
    EXPECT_EQ(game->Wait(kGameTimeout), 0);
}

}  // namespace
}  // namespace topten::desktop::test
