// Shapes: pixel snapping, the corner coverage textures and the nine pieces of a rounded
// rectangle.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topten {

namespace {

constexpr std::int64_t kCornerPixelBudget = 1 << 20;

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

}  // namespace

Shapes::Shapes(SDL_Renderer* renderer) : renderer_(renderer), corners_(kCornerPixelBudget) {}

const CachedTexture& Shapes::Corners(int quarterPixels) {
    if (const CachedTexture* cached = corners_.Find(quarterPixels)) {
        return *cached;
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
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, side, side));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), side * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return corners_.Insert(quarterPixels, std::move(texture), side, side);
}

void Shapes::Fill(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        const SDL_Rect area{x, y, width, height};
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
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
    const float largest = static_cast<float>(std::min(width, height) / 2);
    const int quarterPixels = static_cast<int>(std::lround(std::min(radius, largest) * 4));
    if (quarterPixels < 2) {
        Fill(x, y, width, height);
        return;
    }
    const CachedTexture& corners = Corners(quarterPixels);
    const int cell = corners.width / 2;
    if (corners.texture) {
        SDL_SetTextureColorMod(corners.texture.get(), color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(corners.texture.get(), alpha);
        for (const bool right : {false, true}) {
            for (const bool bottom : {false, true}) {
                const SDL_Rect from{right ? cell : 0, bottom ? cell : 0, cell, cell};
                const SDL_Rect to{right ? x + width - cell : x, bottom ? y + height - cell : y,
                                  cell, cell};
                SDL_RenderCopy(renderer_, corners.texture.get(), &from, &to);
            }
        }
    }
    Fill(x + cell, y, width - 2 * cell, cell);
    Fill(x + cell, y + height - cell, width - 2 * cell, cell);
    Fill(x, y + cell, width, height - 2 * cell);
}

void Shapes::FillDot(float x, float y, float radius, SDL_Color color) {
    FillRoundedRect({x - radius, y - radius, 2 * radius, 2 * radius}, radius, color);
}

}  // namespace topten
