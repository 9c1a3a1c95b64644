// TextureAtlas: shelf packing, starting over and growing.
#include "TextureAtlas.h"

#include <algorithm>
#include <vector>

namespace topten {

namespace {

constexpr int kFirstSide = 1024;
constexpr int kPadding = 1;  // transparent, so scaled drawing does not bleed in neighbours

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
    // Fully transparent, so the padding around every picture is.
    const std::vector<Uint32> clear(static_cast<std::size_t>(side) * side, 0);
    SDL_UpdateTexture(texture.get(), nullptr, clear.data(), side * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode_);
    texture_ = std::move(texture);
    side_ = side;
    ++generation_;
    startedFrame_ = frame_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    return true;
}

std::optional<SDL_Rect> TextureAtlas::Place(int width, int height) {
    const int w = width + kPadding, h = height + kPadding;
    if (shelfX_ + w > side_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w > side_ || shelfY_ + h > side_) {
        return std::nullopt;
    }
    const SDL_Rect place{shelfX_, shelfY_, width, height};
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
        const bool grow =
            startedFrame_ == frame_ || width + kPadding > side_ || height + kPadding > side_;
        const int side = grow ? side_ * 2 : side_;
        if (side > largest_ || !StartOver(side)) {
            return std::nullopt;
        }
        place = Place(width, height);
    }
    SDL_UpdateTexture(texture_.get(), &*place, pixels, pitch);
    return place;
}

}  // namespace topten
