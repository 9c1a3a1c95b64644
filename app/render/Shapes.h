// Shapes: filled rectangles, rounded rectangles and dots on any SDL renderer (the software one
// and the accelerated ones draw the same pixels). Shapes are snapped to whole pixels; each
// rounded corner is a quarter of a cached coverage texture of its radius, tinted at draw time,
// and the straight parts are plain blended fills.
#pragma once

#include <SDL.h>

#include "TextureCache.h"

namespace topten {

class Shapes {
  public:
    explicit Shapes(SDL_Renderer* renderer);

    // Fills `rect` with `color` (blended), corners of `radius` pixels (clamped to half the
    // shorter side); radius 0 is a plain rectangle.
    void FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color);
    // A round dot of `radius` pixels centred on (x, y).
    void FillDot(float x, float y, float radius, SDL_Color color);
    void EndFrame() { corners_.EndFrame(); }

  private:
    // The four corners of radius quarterPixels / 4 in one texture of 2 x 2 cells.
    const CachedTexture& Corners(int quarterPixels);
    void Fill(int x, int y, int width, int height);

    SDL_Renderer* renderer_;
    TextureCache<int> corners_;
};

}  // namespace topten
