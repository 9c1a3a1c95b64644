// Shapes: filled rectangles, rounded rectangles and dots on any SDL renderer (the software one
// and the accelerated ones draw the same pixels). Shapes are snapped to whole pixels; each
// rounded corner is a quarter of a coverage mask of its radius from the atlas, tinted as it is
// drawn, and the straight parts are fills: tinted copies of the atlas's white block on a GPU
// (see Ink.h), plain fills on the software renderer, where they are the faster.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "TextureAtlas.h"

namespace topten {

class Shapes {
  public:
    Shapes(SDL_Renderer* renderer, TextureAtlas& atlas);

    // Fills `rect` with `color` (blended), corners of `radius` pixels (clamped to half the
    // shorter side); radius 0 is a plain rectangle.
    void FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color);
    // A round dot of `radius` pixels centred on (x, y).
    void FillDot(float x, float y, float radius, SDL_Color color);
    // What other plain shapes (icons, flags) are drawn with to match.
    Ink ink() const { return plainFills_ ? Ink{} : atlas_.ink(); }

  private:
    struct Corners {
        SDL_Rect place;  // 2 x 2 cells, one corner each
        std::uint64_t generation = 0;
    };

    // The four corners of radius quarterPixels / 4; null when the atlas cannot hold them.
    const Corners* CornersOf(int quarterPixels);
    void Fill(const Ink& ink, int x, int y, int width, int height);

    SDL_Renderer* renderer_;
    TextureAtlas& atlas_;
    bool plainFills_;
    std::map<int, Corners> corners_;  // by radius in quarter pixels
};

}  // namespace topten
