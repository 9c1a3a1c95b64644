// IconPainter: the game's symbols (settings gear, back arrow, shop bag, coin, lock, tick, play,
// like and dislike thumbs, star, close, next and previous arrows, music note, speaker, globe,
// question mark, gift) drawn from vector shapes with SDL_RenderGeometry, so they come out the
// same on the software and the accelerated renderer. Edges fade over one pixel, so curves and
// slants are smooth at any size.
#pragma once

#include <SDL.h>

#include "Ink.h"
#include "platform/View.h"

namespace topten {

// Draws the symbol centred in `rect`, as large as the square that fits in it.
void DrawIcon(SDL_Renderer* renderer, const Ink& ink, Icon::Shape shape, const SDL_FRect& rect,
              SDL_Color color);

}  // namespace topten
