// `screenshot`: a PNG of the requested screen size that shows the gameplay screen's views where
// the view tree places them, the scene scaled to fit the screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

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

// The colour at the centre of the view's screen rectangle.
SDL_Color CentreOf(HeadlessProcess& game, SDL_Surface* picture, const std::string& path) {
    const Json rect = game.Send("view " + path)["view"]["rect"];
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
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
    // The submit button is green, the question panel near white, the background dark blue.
    const SDL_Color submit = CentreOf(game, picture.get(), "submitBtn");
    EXPECT_GT(submit.g, 150);
    EXPECT_LT(submit.r, 100);
    const SDL_Color panel = CentreOf(game, picture.get(), "answersList[9]");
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

}  // namespace
}  // namespace topten::headless::test
