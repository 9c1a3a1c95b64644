// Shapes: filled rectangles with rounded corners, their curved edges smoothed by partial
// coverage, on any SDL renderer.
#pragma once

#include <SDL.h>

namespace topten {

// Fills `rect` with `color` (blended), corners of `radius` pixels (clamped to half the shorter
// side); radius 0 is a plain rectangle.
void FillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color);

// A round dot of `radius` pixels centred on (x, y).
void FillDot(SDL_Renderer* renderer, float x, float y, float radius, SDL_Color color);

}  // namespace topten
