// Shapes: pixel snapping, the corner coverage masks and the nine pieces of a rounded rectangle.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topten {

namespace {

// A whole-pixel span from a fractional one; a span thinner than a pixel keeps one pixel and
// hands back its coverage.
void Snap(float start, float length, int& from, int& size, float& coverage) {
    from = static_cast<int>(std::lround(start));
    size = static_cast<int>(std::lround(start + length)) - from;
    if (size == 0) {
        size = 1;
        coverage *= length;
    }
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Shapes::Shapes(SDL_Renderer* renderer, TextureAtlas& atlas)
    : renderer_(renderer), atlas_(atlas), plainFills_(IsSoftware(renderer)) {}

const Shapes::Corners* Shapes::CornersOf(int quarterPixels) {
    atlas_.ForgetIfStartedOver(corners_);
    if (auto cached = corners_.find(quarterPixels); cached != corners_.end()) {
        return &cached->second;
    }
    const float radius = static_cast<float>(quarterPixels) / 4;
    const int cell = static_cast<int>(std::ceil(radius));
    const int side = 2 * cell;
    // White, with each pixel's coverage (from its centre's distance to the arc) as alpha; each
    // cell's arc is centred `radius` in from its own outer corner.
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        const float centreY = y < cell ? radius : static_cast<float>(side) - radius;
        const float dy = std::max(0.0f, y < cell ? centreY - (static_cast<float>(y) + 0.5f)
                                                 : static_cast<float>(y) + 0.5f - centreY);
        for (int x = 0; x < side; ++x) {
            const float centreX = x < cell ? radius : static_cast<float>(side) - radius;
            const float dx = std::max(0.0f, x < cell ? centreX - (static_cast<float>(x) + 0.5f)
                                                     : static_cast<float>(x) + 0.5f - centreX);
            const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            const auto alpha = static_cast<Uint32>(std::lround(coverage * 255));
            pixels[static_cast<std::size_t>(y) * side + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    const std::optional<SDL_Rect> place = atlas_.Add(pixels.data(), side * 4, side, side);
    if (!place) {
        return nullptr;
    }
    atlas_.ForgetIfStartedOver(corners_);  // adding may have started it over
    return &(corners_[quarterPixels] = {*place, atlas_.generation()});
}

void Shapes::Fill(const Ink& ink, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const SDL_Rect area{x, y, width, height};
    if (ink.texture) {
        SDL_RenderCopy(renderer_, ink.texture, &ink.white, &area);
    } else {
        SDL_RenderFillRect(renderer_, &area);
    }
}

void Shapes::FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) {
        return;
    }
    int x = 0, y = 0, width = 0, height = 0;
    float coverage = 1;
    Snap(rect.x, rect.w, x, width, coverage);
    Snap(rect.y, rect.h, y, height, coverage);
    const auto alpha = static_cast<Uint8>(std::lround(color.a * std::clamp(coverage, 0.0f, 1.0f)));
    if (alpha == 0) {
        return;
    }
    // Corners first: making them may start the atlas over.
    const float largest = static_cast<float>(std::min(width, height) / 2);
    const int quarterPixels = static_cast<int>(std::lround(std::min(radius, largest) * 4));
    const Corners* corners = quarterPixels < 2 ? nullptr : CornersOf(quarterPixels);
    const Ink fills = ink();  // the atlas's texture, or none for plain fills
    if (corners || fills.texture) {
        SDL_SetTextureColorMod(atlas_.texture(), color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(atlas_.texture(), alpha);
    }
    if (!fills.texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
        // An opaque fill needs no blending, which is most of its cost on a rasteriser in software.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const int cell = corners ? corners->place.w / 2 : 0;
    if (corners) {
        for (const bool right : {false, true}) {
            for (const bool bottom : {false, true}) {
                const SDL_Rect from{corners->place.x + (right ? cell : 0),
                                    corners->place.y + (bottom ? cell : 0), cell, cell};
                const SDL_Rect to{right ? x + width - cell : x, bottom ? y + height - cell : y,
                                  cell, cell};
                SDL_RenderCopy(renderer_, atlas_.texture(), &from, &to);
            }
        }
    }
    Fill(fills, x + cell, y, width - 2 * cell, cell);
    Fill(fills, x + cell, y + height - cell, width - 2 * cell, cell);
    Fill(fills, x, y + cell, width, height - 2 * cell);
    // Whatever is drawn next expects blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Shapes::FillDot(float x, float y, float radius, SDL_Color color) {
    FillRoundedRect({x - radius, y - radius, 2 * radius, 2 * radius}, radius, color);
}

}  // namespace topten
