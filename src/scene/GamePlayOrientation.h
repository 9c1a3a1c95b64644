// GamePlayOrientation: the gameplay screen's two areas - the question with its answer rows, and
// the controls (input line, power-ups, keyboard) - placed for the screen's shape every frame, so
// a turned phone or a resized window is followed.
//   portrait   both areas cover the screen as the reference layout has them; a screen shorter
//              than the reference (tall insets) shrinks both alike, so rows never overlap
//   landscape  the question and rows on the left, as wide as the height lets them grow (at most
//              half), the controls on the right in the rest, each scaled up to fill its part
//              below the top bar: on a 412-pixel-tall phone the keys are about 50 pixels tall
//              and the rows keep their spacing; the game's name grows with the top bar
//              (TopBarOrientation), and the back and shop buttons, which the level draws at a
//              smaller scale upright, keep the size and place they have on every other screen,
//              where the grown strip holds them
#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "scene/FingertipHitAreas.h"

namespace topten {

class View;

class GamePlayOrientation : public Behaviour {
  public:
    // Each area is a reference-sized (1080 x 1920) box of the screen's children.
    View* questionArea = nullptr;
    View* controlsArea = nullptr;
    View* title = nullptr;  // the game's name, in the strip's middle

    void Update() override;
    void OnDisable() override;
    void Fit();

  private:
    void ScaleTitle(float scale);
    void SizeTopBarButtons(bool landscape);

    std::optional<Vec3> titleRest_;
    // The rows take taps while a power-up asks for one. Fitted in the frames only: while the scene
    // is built, its own hit areas are not given yet.
    FingertipHitAreas rowHitAreas_;
    bool topBarButtonsAtFullSize_ = false;
};

}  // namespace topten
