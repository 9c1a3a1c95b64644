// TextureAtlas: shelf packing, starting over and growing.
#include "TextureAtlas.h"

#include <algorithm>
#include <vector>

namespace topten {

namespace {

// Small to begin with: it grows to what a frame needs.
constexpr int kFirstSide = 256;
// A transparent border around every picture, so smooth scaling does not bleed in neighbours.
constexpr int kBorder = 1;
// The white block's side: its inner half is clear of the border's transparent texels.
constexpr int kWhiteSide = 4;
// Rows cleared per upload when an atlas starts: a strip's memory, not the whole texture's.
constexpr int kClearRows = 32;
// Frames within which starting over twice at one size means the atlas is too small (a second
// at 60 frames a second): labels scaling through their stand-in sizes need more than one
// frame's pictures, and making them all again every few frames costs more than a larger texture.
constexpr std::uint64_t kBusyFrames = 60;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, SDL_ScaleMode scaleMode)
    : renderer_(renderer), scaleMode_(scaleMode) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        largest_ = std::min({largest_, info.max_texture_width, info.max_texture_height});
    }
    StartOver(std::min(kFirstSide, largest_));
}

bool TextureAtlas::StartOver(int side) {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, side, side));
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode_);
    // Transparent from the start: every picture's border is, without being uploaded.
    const std::vector<Uint32> clear(static_cast<std::size_t>(side) * std::min(kClearRows, side), 0);
    for (int y = 0; y < side; y += kClearRows) {
        const SDL_Rect strip{0, y, side, std::min(kClearRows, side - y)};
        SDL_UpdateTexture(texture.get(), &strip, clear.data(), side * 4);
    }
    texture_ = std::move(texture);
    side_ = side;
    ++generation_;
    startedFrame_ = frame_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    const std::vector<Uint32> white(kWhiteSide * kWhiteSide, 0xFFFFFFFF);
    Add(white.data(), kWhiteSide * 4, kWhiteSide, kWhiteSide);
    return true;
}

Ink TextureAtlas::ink() const {
    // The first picture of every start-over: right inside the border at the top left.
    constexpr int kQuarter = kWhiteSide / 4;
    const float middle = static_cast<float>(kBorder + kWhiteSide / 2) / static_cast<float>(side_);
    return {texture_.get(),
            {kBorder + kQuarter, kBorder + kQuarter, kWhiteSide / 2, kWhiteSide / 2},
            {middle, middle}};
}

std::optional<SDL_Rect> TextureAtlas::Place(int width, int height) {
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    if (shelfX_ + w > side_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w > side_ || shelfY_ + h > side_) {
        return std::nullopt;
    }
    const SDL_Rect place{shelfX_, shelfY_, w, h};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return place;
}

std::optional<SDL_Rect> TextureAtlas::Add(const void* pixels, int pitch, int width, int height) {
    if (!texture_ || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    std::optional<SDL_Rect> place = Place(width, height);
    while (!place) {
        // Started over already in this frame: what one frame needs does not fit, so grow.
        const bool busy = lastRestart_ && frame_ - *lastRestart_ < kBusyFrames;
        const bool grow = startedFrame_ == frame_ || busy || width + 2 * kBorder > side_ ||
                          height + 2 * kBorder > side_;
        const int side = grow ? side_ * 2 : side_;
        if (side > largest_ || !StartOver(side)) {
            return std::nullopt;
        }
        lastRestart_ = grow ? std::nullopt : std::optional(frame_);
        place = Place(width, height);
    }
    const SDL_Rect inside{place->x + kBorder, place->y + kBorder, width, height};
    SDL_UpdateTexture(texture_.get(), &inside, pixels, pitch);
    return inside;
}

}  // namespace topten
