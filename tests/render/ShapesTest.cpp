// Shapes on a GPU are drawn as tinted copies of an atlas's white block: they must come out in
// their exact colour up to their edges, from the sharp atlas and the smoothly scaling one alike
// (a sample reaching the block's transparent border would fade the edges).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>

#include "AcceleratedTarget.h"
#include "IconPainter.h"
#include "Shapes.h"
#include "SoftwarePicture.h"
#include "TextureAtlas.h"

namespace topten {
namespace {

constexpr int kWidth = 320, kHeight = 240;

Uint32 PixelAt(const SDL_Surface& picture, int x, int y) {
    return static_cast<const Uint32*>(picture.pixels)[y * picture.pitch / 4 + x] & 0xFFFFFF;
}

class ShapesOnTheGpu : public testing::TestWithParam<SDL_ScaleMode> {};

TEST_P(ShapesOnTheGpu, FillAndIconKeepTheirColourToTheEdge) {
    AcceleratedTarget target(kWidth, kHeight);
    if (!target.renderer()) {
        GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
    }
    SDL_Renderer* renderer = target.renderer();
    TextureAtlas atlas(renderer, GetParam());
    Shapes shapes(renderer, atlas);
    ASSERT_NE(shapes.ink().texture, nullptr) << "a GPU draws shapes from the atlas";

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    shapes.FillRoundedRect({10, 20, 200, 100}, 0, {200, 100, 50, 255});
    shapes.FillRoundedRect({10, 150, 60, 40}, 0, {255, 255, 255, 128});
    DrawIcon(renderer, shapes.ink(), Icon::Shape::Play, {220, 20, 90, 90}, {40, 220, 90, 255});
    std::string error;
    const SurfacePtr shown = ReadPicture(renderer, &error);
    ASSERT_TRUE(shown) << error;

    for (const auto& [x, y] : {std::pair{10, 20}, {209, 20}, {10, 119}, {209, 119}, {100, 70}}) {
        EXPECT_EQ(PixelAt(*shown, x, y), 0xC86432u) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{9, 20}, {210, 70}, {100, 19}, {100, 120}}) {
        EXPECT_EQ(PixelAt(*shown, x, y), 0u) << x << "," << y;
    }
    const Uint32 half = PixelAt(*shown, 40, 170);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 1) << "a translucent fill blends";
    EXPECT_EQ(PixelAt(*shown, 10, 150), half);
    EXPECT_EQ(PixelAt(*shown, 69, 189), half);
    EXPECT_EQ(PixelAt(*shown, 260, 65), 0x28DC5Au) << "the icon's middle in its colour";
}

INSTANTIATE_TEST_SUITE_P(BothAtlases, ShapesOnTheGpu,
                         testing::Values(SDL_ScaleModeNearest, SDL_ScaleModeLinear));

}  // namespace
}  // namespace topten
