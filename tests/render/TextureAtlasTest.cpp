// The atlas starts over when it is full: at the same size when a while has passed since the
// last time, twice as large when one frame's pictures do not fit or when it keeps starting over
// (labels scaling through their stand-in sizes for several frames).
#include "TextureAtlas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "SdlHandles.h"

namespace topten {
namespace {

// A 100 x 100 picture: six fill a 256 atlas (with the white block and the borders), a seventh
// does not fit.
constexpr int kSide = 100;

int TextureSide(const TextureAtlas& atlas) {
    int width = 0;
    SDL_QueryTexture(atlas.texture(), nullptr, nullptr, &width, nullptr);
    return width;
}

class TextureAtlasTest : public testing::Test {
  protected:
    void SetUp() override {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface_);
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_);
    }
    // Adds pictures until the atlas starts over once.
    void FillUntilItStartsOver(TextureAtlas& atlas) {
        const std::uint64_t generation = atlas.generation();
        while (atlas.generation() == generation) {
            ASSERT_TRUE(atlas.Add(picture_.data(), kSide * 4, kSide, kSide));
        }
    }
    void EndFrames(TextureAtlas& atlas, int frames) {
        for (int i = 0; i < frames; ++i) {
            atlas.EndFrame();
        }
    }

    SurfacePtr surface_;
    RendererPtr renderer_;
    std::vector<Uint32> picture_ = std::vector<Uint32>(kSide * kSide, 0xFFFFFFFF);
};

TEST_F(TextureAtlasTest, GrowsWhenOneFrameDoesNotFit) {
    TextureAtlas atlas(renderer_.get(), SDL_ScaleModeNearest);
    FillUntilItStartsOver(atlas);  // in the frame it was made in
    EXPECT_EQ(TextureSide(atlas), 512);
}

TEST_F(TextureAtlasTest, StartsOverAtItsSizeUnlessItDidSoWithinASecond) {
    struct Case {
        int framesBetween;
        int secondSide;
    };
    for (const Case c : {Case{120, 256}, Case{10, 512}}) {
        TextureAtlas atlas(renderer_.get(), SDL_ScaleModeLinear);
        EndFrames(atlas, 1);
        FillUntilItStartsOver(atlas);
        EXPECT_EQ(TextureSide(atlas), 256);
        EndFrames(atlas, c.framesBetween);
        FillUntilItStartsOver(atlas);
        EXPECT_EQ(TextureSide(atlas), c.secondSide) << c.framesBetween << " frames apart";
        EXPECT_TRUE(atlas.ink().texture) << "the white block is in the new texture";
    }
}

}  // namespace
}  // namespace topten
