// A full-screen opaque background is drawn as a clear of the target: the picture must be what
// a fill would give, and only a square, opaque, whole-screen image may take that way.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "SoftwarePicture.h"
#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {
namespace {

constexpr int kWidth = 64, kHeight = 48;

Uint32 PixelAt(const SDL_Surface& picture, int x, int y) {
    return static_cast<const Uint32*>(picture.pixels)[y * picture.pitch / 4 + x] & 0xFFFFFF;
}

// Each channel within one step of the expected (blending rounds either way).
void ExpectColour(Uint32 pixel, Uint32 expected, const std::string& what) {
    for (const int shift : {0, 8, 16}) {
        EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF),
                    static_cast<int>((expected >> shift) & 0xFF), 1)
            << what << ": " << std::hex << pixel << " for " << expected;
    }
}

View& AddImage(View& parent, const char* name, Vec2 size, Color color, float cornerRadius = 0) {
    View& view = parent.AddChild(name);
    view.size = size;
    view.image = Image{color, "", cornerRadius};
    return view;
}

TEST(SceneRendererTest, AWholeScreenBackgroundLooksAsAFillWould) {
    struct Case {
        const char* what;
        Color cover;
        float cornerRadius;
        Vec2 size;
        Uint32 corner, middle;  // the picture's top-left pixel and where the red square is
    };
    const std::vector<Case> cases = {
        {"opaque, over the whole screen", {0, 0, 1, 1}, 0, {kWidth, kHeight}, 0x0000FF, 0x0000FF},
        {"larger than the screen", {0, 0, 1, 1}, 0, {kWidth * 3, kHeight * 3}, 0x0000FF, 0x0000FF},
        {"translucent", {0, 0, 1, 0.5f}, 0, {kWidth, kHeight}, 0x000080, 0x7F0080},
        {"rounded", {0, 0, 1, 1}, 12, {kWidth, kHeight}, 0x000000, 0x0000FF},
        {"short of the screen", {0, 0, 1, 1}, 0, {kWidth, kHeight - 4}, 0x000000, 0x0000FF},
    };
    for (const Case& c : cases) {
        EngineOptions options;
        options.consoleLog = false;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        Engine engine(std::move(options));
        AddImage(engine.root(), "under", {8, 8}, {1, 0, 0, 1});
        AddImage(engine.root(), "cover", c.size, c.cover, c.cornerRadius);
        SoftwarePicture picture(kWidth, kHeight);
        ASSERT_TRUE(picture.ok()) << picture.error();
        picture.Draw(engine.root(), 0);
        ExpectColour(PixelAt(*picture.picture(), 0, 0), c.corner, c.what);
        ExpectColour(PixelAt(*picture.picture(), kWidth / 2, kHeight / 2), c.middle, c.what);
    }
}

}  // namespace
}  // namespace topten
