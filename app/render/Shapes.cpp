// Shapes: rounded rectangles drawn as horizontal spans, one pixel row at a time in the corners.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace topten {

namespace {

void SetColor(SDL_Renderer* renderer, SDL_Color color, float coverage) {
    const auto alpha = static_cast<Uint8>(std::lround(color.a * std::clamp(coverage, 0.0f, 1.0f)));
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, alpha);
}

// Pixel rows y .. y + rows - 1 from x0 to x1 (fractional ends), the end columns blended by their
// coverage, so the straight band and the corner rows of a shape meet at the same edge.
void FillSpan(SDL_Renderer* renderer, float x0, float x1, int y, int rows, SDL_Color color) {
    if (x1 <= x0 || rows <= 0) {
        return;
    }
    auto column = [&](float left, float width, float coverage) {
        SetColor(renderer, color, coverage);
        const SDL_Rect area{static_cast<int>(left), y, static_cast<int>(width), rows};
        SDL_RenderFillRect(renderer, &area);
    };
    const float inner0 = std::ceil(x0), inner1 = std::floor(x1);
    if (inner1 < inner0) {  // the whole span lies inside one pixel
        column(inner1, 1, x1 - x0);
        return;
    }
    if (inner1 > inner0) {
        column(inner0, inner1 - inner0, 1);
    }
    if (inner0 > x0) {
        column(inner0 - 1, 1, inner0 - x0);
    }
    if (x1 > inner1) {
        column(inner1, 1, x1 - inner1);
    }
}

}  // namespace

void FillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) {
        return;
    }
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    const float top = rect.y, bottom = rect.y + rect.h;
    const float left = rect.x, right = rect.x + rect.w;
    if (r < 1) {
        SetColor(renderer, color, 1);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    // The straight middle band in one rectangle, the corner rows span by span.
    const int bandTop = static_cast<int>(std::ceil(top + r));
    const int bandBottom = static_cast<int>(std::floor(bottom - r));
    if (bandBottom > bandTop) {
        FillSpan(renderer, left, right, bandTop, bandBottom - bandTop, color);
    }
    auto cornerRow = [&](int y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float dy = std::max({top + r - centre, centre - (bottom - r), 0.0f});
        if (centre < top || centre > bottom || dy > r) {
            return;
        }
        const float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
        FillSpan(renderer, left + inset, right - inset, y, 1, color);
    };
    for (int y = static_cast<int>(std::floor(top));
         y < std::min(bandTop, static_cast<int>(std::ceil(bottom))); ++y) {
        cornerRow(y);
    }
    for (int y = std::max(bandBottom, bandTop); y < static_cast<int>(std::ceil(bottom)); ++y) {
        cornerRow(y);
    }
}

void FillDot(SDL_Renderer* renderer, float x, float y, float radius, SDL_Color color) {
    FillRoundedRect(renderer, {x - radius, y - radius, 2 * radius, 2 * radius}, radius, color);
}

}  // namespace topten
