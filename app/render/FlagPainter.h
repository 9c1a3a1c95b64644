// FlagPainter: the twelve flags of the language rows, simple vector drawings at 3:2 (stripes,
// Nordic crosses, the Union Jack's crosses, Turkey's crescent and star, Portugal's sphere), with a
// thin frame so white stripes stand out on light panels.
#pragma once

#include <SDL.h>

#include "Ink.h"
#include "platform/View.h"

namespace topten {

// Draws the flag centred in `rect`, as large as a 3:2 rectangle that fits in it.
void DrawFlag(SDL_Renderer* renderer, const Ink& ink, Flag::Country country, const SDL_FRect& rect,
              float alpha);

}  // namespace topten
