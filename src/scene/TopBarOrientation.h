// TopBarOrientation: the top bar for the screen's shape, every frame, on every screen. In
// portrait it keeps its built height; on a screen lying on its side, where the reference height
// shrinks it to about 30 pixels on a phone, it grows to 48 dp at the device's density so its
// buttons stay a fingertip wide, and the menu screens below it start lower by as much. The
// gameplay screen places its areas below the bar itself (GamePlayOrientation).
#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace topten {

struct Device;
class View;

// The strip's scale on a screen lying on its side: at least 48 dp tall at the device's density.
float LandscapeTopBarScale(const Device& device);

class TopBarOrientation : public Behaviour {
  public:
    View* bar = nullptr;       // the strip, anchored at the top of this view
    std::vector<View*> menus;  // screens whose top edge follows the strip's foot

    void Update() override { Fit(); }
    void Fit();
};

// LandscapeStrip: another strip across the screen (the message banner at its foot) grown as the
// top bar is on a screen lying on its side, so its line reads at the bar's size; upright it keeps
// its built size. Every frame.
class LandscapeStrip : public Behaviour {
  public:
    void Update() override;
};

}  // namespace topten
