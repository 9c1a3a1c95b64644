// ColourMeasure: how colours compare as an eye sees them, for opaque colours (alpha is ignored).
//   ContrastRatio - the accessibility guidelines' contrast of two colours, 1 to 21: how well
//                   writing in one reads on the other
//   Lightness     - CIELAB's lightness, 0 (black) to 100 (white), even to the eye: a step of
//                   about 2 is the least seen side by side, one of 5 and more is plain to see
#pragma once

#include "platform/Math.h"

namespace topten {

float ContrastRatio(Color a, Color b);
float Lightness(Color colour);

}  // namespace topten
