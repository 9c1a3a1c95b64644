// FingertipHitAreas: the hit areas of every button below a view, grown to a fingertip (48 dp at
// the device's density) while a screen lying on its side draws them smaller than that, and given
// back as built otherwise. A padding it did not set itself is the builder's (the scene grows hit
// areas once everything is built), so it is taken as the built one.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace topten {

struct Device;
class View;

// A fingertip's target, 48 dp, in the device's screen pixels (with a hair to spare for rounding).
float FingertipPixels(const Device& device);

class FingertipHitAreas {
  public:
    void Fit(View& root, bool grow);

  private:
    struct HitArea {
        View* button;
        Vec2 built;  // the padding the builder gave it
        Vec2 set;    // the padding given last
    };

    std::vector<HitArea> areas_;
};

}  // namespace topten
