// GamePlayOrientation: the gameplay screen's two areas - the question with its answer rows, and
// the controls (input line, power-ups, keyboard) - placed for the screen's shape every frame, so
// a turned phone or a resized window is followed.
//   portrait   both areas cover the screen as the reference layout has them; a screen shorter
//              than the reference (tall insets) shrinks both alike, so rows never overlap
//   landscape  the question and rows on the left, as wide as the height lets them grow (at most
//              half), the controls on the right in the rest, each scaled up to fill its part
//              below the top bar: on a 412-pixel-tall phone the keys are about 50 pixels tall
//              and the rows keep their spacing; the top bar grows to 48 dp while the level
//              shows, so its shrunk back and shop buttons stay a fingertip wide
#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class View;

class GamePlayOrientation : public Behaviour {
  public:
    // Each area is a reference-sized (1080 x 1920) box of the screen's children.
    View* questionArea = nullptr;
    View* controlsArea = nullptr;
    View* topBar = nullptr;  // the top bar's strip, enlarged in landscape while this screen shows
    View* title = nullptr;   // the game's name, in the strip's middle

    void Update() override { Fit(); }
    void OnDisable() override { ScaleBar(1); }
    void Fit();

  private:
    // The top bar's scale in landscape: at least 48 dp tall at the device's density.
    float LandscapeBarScale() const;
    void ScaleBar(float scale);

    std::optional<Vec3> titleRest_;
};

}  // namespace topten
