// CanvasScaler: keeps the scene's canvas covering the device's whole screen. Screens are laid out
// in units of the 1080 x 1920 portrait reference screen: the canvas is scaled by
// min(W / 1080, H / 1920), so the reference screen always fits, and the spare length of a taller
// phone or a landscape tablet becomes extra canvas that anchored layouts fill. It fits again
// every frame, so a resized or rotated window is followed.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CanvasScaler : public Behaviour {
  public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    void Update() override { Fit(); }
    void Fit();
};

// CenterColumn: a screen's content column, centred and as wide as its parent up to `maxWidth`
// units, so landscape tablets get a wider column without stretching content edge to edge.
class CenterColumn : public Behaviour {
  public:
    float maxWidth = 1400;

    void Update() override { Fit(); }
    void Fit();
};

}  // namespace topten
