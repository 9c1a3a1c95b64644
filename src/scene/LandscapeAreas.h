// LandscapeAreas: placing a screen's areas - reference-sized (1080 x 1920) boxes of its views -
// for the screen's shape, as the orientation behaviours of the gameplay and home screens do.
//   StretchArea    - the area covers its parent, unscaled: the portrait layout as built
//   PlaceAreaBand  - the area at its reference size and a scale, the band of it that holds
//                    something centred in a room of its parent
#pragma once

#include "platform/View.h"

namespace topten {

void StretchArea(View& area);

// The band [bandTop, bandBottom] (from the area's top, reference units) centred in the parent's
// room from `roomTop` down `roomHeight` (from the parent's top), horizontally centred on `x`
// (from the parent's centre).
void PlaceAreaBand(View& area, float scale, float bandTop, float bandBottom, float x, float roomTop,
                   float roomHeight);

}  // namespace topten
