// RectRelations: how two screen rectangles stand to each other, for the layout tests.
#pragma once

#include "platform/Device.h"

namespace topten {

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Within a pixel of it, for rounding.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace topten
