// `screenshot`: a PNG of the requested screen size that shows the gameplay screen's views where
// the view tree places them, the scene scaled to fit the screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture in 32-bit RGBA, so pixels can be read the same way whatever the file holds.
Picture Load(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Transparent black outside the picture.
SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) {
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The colour on the view's screen rectangle at `across` of its width, half-way down.
SDL_Color ColourAt(HeadlessProcess& game, SDL_Surface* picture, const std::string& path,
                   double across = 0.5) {
    const Json rect = game.Send("view " + path)["view"]["rect"];
    const double x = rect[0].get<double>() + rect[2].get<double>() * across;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    return PixelAt(picture, static_cast<int>(x), static_cast<int>(y));
}

TEST(ScreenshotTest, APngOfTheScreenSizeShowingTheGameplayScreen) {
    ScratchDir dir;
    SeedQuestionDocument(dir.Path() / "data");
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(), {"--start-level", "0,0,0", "--screen", "600x960"});
    HeadlessProcess game(options, dir.Path() / "stderr");
    ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    game.Send("wait 2");

    const std::filesystem::path file = dir.Path() / "gameplay.png";
    const Json answer = game.Send("screenshot " + file.string());
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["file"], file.string());

    Picture picture = Load(file);
    ASSERT_TRUE(picture) << IMG_GetError();
    // The scene, laid out for 1080 x 1920, shows at half size between two bands 30 pixels wide.
    EXPECT_EQ(picture->w, 600);
    EXPECT_EQ(picture->h, 960);
    // The submit button is green, an answer row beside its tiles near white, the background
    // dark blue.
    const SDL_Color submit = ColourAt(game, picture.get(), "submitBtn");
    EXPECT_GT(submit.g, 110);
    EXPECT_LT(submit.r, 100);
    const SDL_Color panel = ColourAt(game, picture.get(), "answersList[9]", 0.95);
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 200);
    for (const int x : {10, 300, 590}) {
        const SDL_Color background = PixelAt(picture.get(), x, 950);
        EXPECT_LT(background.r, 60) << x;
        EXPECT_GT(background.b, background.r) << x;
    }

    // A file that cannot be opened, and one whose writes fail (a full disk), both fail.
    for (const std::string& target :
         {(dir.Path() / "no-such-dir" / "x.png").string(), std::string("/dev/full")}) {
        const Json failed = game.Send("screenshot " + target);
        EXPECT_EQ(failed["ok"], false) << target;
        EXPECT_NE(failed["error"].get<std::string>().find(target), std::string::npos) << target;
    }
    EXPECT_EQ(game.Send("frames 1")["ok"], true);
}

// Whether any pixel of the area passes the test.
template <class Test>
bool AnyPixel(SDL_Surface* picture, int x0, int y0, int x1, int y1, Test test) {
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (test(PixelAt(picture, x, y))) {
                return true;
            }
        }
    }
    return false;
}

bool Ink(SDL_Color pixel) {
    return pixel.r + pixel.g + pixel.b < 300;
}

// Unlike the screen's background colour, taken at (x, y).
auto NotBackground(SDL_Surface* picture, int x, int y) {
    const SDL_Color background = PixelAt(picture, x, y);
    return [background](SDL_Color pixel) {
        return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                   std::abs(pixel.b - background.b) >
               6;
    };
}

struct Box {
    int x, y, width, height;
};
Box BoxOf(HeadlessProcess& game, const std::string& path) {
    const Json rect = game.Send("view " + path)["view"]["rect"];
    return {rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()};
}

// A typed text longer than the input line stays inside it, its end and the caret in view.
TEST(ScreenshotTest, ALongInputStaysInsideItsLine) {
    ScratchDir dir;
    SeedQuestionDocument(dir.Path() / "data");
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(), {"--start-level", "0,0,0"});
    HeadlessProcess game(options, dir.Path() / "stderr");
    ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    ASSERT_EQ(game.Send("type SAINT KITTS AND NEVIS MARSHALL ISLANDS LIECHTENSTEIN WW")["ok"],
              true);
    const std::filesystem::path file = dir.Path() / "input.png";
    ASSERT_EQ(game.Send("screenshot " + file.string())["ok"], true);
    Picture picture = Load(file);
    ASSERT_TRUE(picture) << IMG_GetError();

    const Box input = BoxOf(game, "inputPanel"), submit = BoxOf(game, "submitBtn");
    const int top = input.y + input.height / 2 - 20, bottom = top + 40;
    SDL_Surface* shot = picture.get();
    // The line is full up to its left edge, and to the caret at its right.
    EXPECT_TRUE(AnyPixel(shot, input.x + 20, top, input.x + 60, bottom, Ink));
    const int right = input.x + input.width;
    EXPECT_TRUE(AnyPixel(shot, right - 60, top, right - 20, bottom, Ink));
    // Between the panel and the submit button, and left of the panel, only the background.
    const auto outside = NotBackground(shot, 2, top);
    EXPECT_FALSE(AnyPixel(shot, right + 2, top, submit.x - 2, bottom, outside));
    EXPECT_FALSE(AnyPixel(shot, 0, top, input.x - 2, bottom, outside));
}

// The longest question the content linter accepts, of wide capitals, keeps to its panel.
TEST(ScreenshotTest, TheLongestQuestionStaysInsideItsPanel) {
    ScratchDir dir;
    std::string question;
    while (question.size() < 120) {
        question += "Wmwmwmwmwm ";
    }
    question.resize(120);
    const Json level = {
        {"Answers", kSmallestCountries}, {"Question", question}, {"ShortQuestion", "Wide"}};
    std::filesystem::create_directories(dir.Path() / "data");
    std::ofstream(dir.Path() / "data" / "CurrentQuestionData.txt") << Json{
        {"GamePacks", {{{"Packs", {{{"Levels", {level}}}}}}}},
        {"languageName", "English"}}.dump();
    std::vector<std::string> options = OfflineOptions(dir.Path() / "data");
    options.insert(options.end(), {"--start-level", "0,0,0", "--screen", "720x1280"});
    HeadlessProcess game(options, dir.Path() / "stderr");
    ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    game.Send("wait 2.5");  // faded in
    const std::filesystem::path file = dir.Path() / "question.png";
    ASSERT_EQ(game.Send("screenshot " + file.string())["ok"], true);
    Picture picture = Load(file);
    ASSERT_TRUE(picture) << IMG_GetError();

    const Box panel = BoxOf(game, "questionPanel"), row = BoxOf(game, "answersList[0]");
    SDL_Surface* shot = picture.get();
    // Eleven words that wide take four lines; all of them show inside the panel (lines spilling
    // out would hide behind the top bar and the rows).
    int lines = 0;
    bool inLine = false;
    const int inset = 30;  // clear of the rounded corners, where the dark background shows
    for (int y = panel.y + 2; y < panel.y + panel.height - 2; ++y) {  // inside its edges
        const bool inked =
            AnyPixel(shot, panel.x + inset, y, panel.x + panel.width - inset, y + 1, Ink);
        lines += inked && !inLine ? 1 : 0;
        inLine = inked;
    }
    EXPECT_EQ(lines, 4);
    const int below = panel.y + panel.height;
    EXPECT_FALSE(AnyPixel(shot, panel.x, below + 2, panel.x + panel.width, row.y - 2,
                          NotBackground(shot, 2, below + 4)));
}

}  // namespace
}  // namespace topten::headless::test
