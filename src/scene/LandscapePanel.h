// LandscapePanel: a pop-up's panel or an overlay's card on a screen lying on its side, where the
// portrait layout would leave a small card in the middle of the width with its buttons and texts
// a fingertip's half: centred on the part of the screen its parent covers (a panel built high,
// clear of the device's keyboard, too), scaled up as a whole to that height less a margin (at
// most `largestScale`), never wider than the screen, and every button's hit area grown to a
// fingertip (48 dp at the device's density) where its drawing stays smaller. Upright it keeps its
// built place, size and hit areas. Added once the panel is placed; fitted when shown, so its first
// frame is drawn fitted, and every frame, so a rotation is followed. The hit areas follow in the
// frames only: while the scene is built, its own hit areas are not given yet.
#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "scene/FingertipHitAreas.h"

namespace topten {

class LandscapePanel : public Behaviour {
  public:
    float margin = 60;  // reference units kept clear above and below, and at the sides
    // Larger, a short panel (a one-line notice) would fill the screen like a page of its own.
    float largestScale = 2;

    void OnEnable() override { Fit(); }
    void Update() override { hitAreas_.Fit(view(), Fit()); }
    // The place and scale; whether the screen lies on its side.
    bool Fit();

  private:
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot;
        Vec3 localPosition;
    };

    std::optional<Placement> built_;
    FingertipHitAreas hitAreas_;
};

}  // namespace topten
