// FittedLabel: draws a label that must keep to its rect (TextLabel::minFontSize above 0): the
// largest font size from the label's own down to its minimum at which the text fits, wrapped
// at the rect's width or on one line; a line still too long shows its end.
#pragma once

#include "FontLibrary.h"
#include "SdlHandles.h"
#include "platform/Math.h"

namespace topten {

class View;

void DrawFittedLabel(SDL_Renderer* renderer, FontLibrary& fonts, const View& view, Vec3 scale,
                     float alpha);

}  // namespace topten
