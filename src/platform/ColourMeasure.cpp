// ColourMeasure: sRGB channels made linear, weighed into the luminance the guidelines and CIELAB
// share.
#include "platform/ColourMeasure.h"

#include <algorithm>
#include <cmath>

namespace topten {

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// CIELAB's lightness is the cube root of the luminance, scaled, with a straight piece near black.
float Lightness(Color colour) {
    const float y = Luminance(colour);
    return y > 0.008856f ? 116 * std::cbrt(y) - 16 : 903.3f * y;
}

}  // namespace topten
