// CanvasScaler: keeps the scene's canvas - the 1080 x 1920 reference screen every screen and
// overlay is laid out in - centred on the device's screen and uniformly scaled to fit it, and
// covers the spare bands beside it (letterbox), so nothing that slides beyond the canvas shows.
// It fits again every frame, so a resized window is followed.
#pragma once

#include <array>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CanvasScaler : public Behaviour {
  public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    // Scene settings: two views of the root that cover the bands either side of the canvas.
    std::array<View*, 2> letterbox{};

    void Update() override { Fit(); }
    // Scale min(W / 1080, H / 1920) of the device's screen, about the screen's centre.
    void Fit();
};

}  // namespace topten
