// LandscapePanel: a pop-up's panel or an overlay's card centred on the screen, scaled up as a
// whole when the screen lies on its side, where the portrait layout would leave a small card in
// the middle of the width with its buttons and texts a fingertip's half: to the height less a
// margin, never wider than the screen. Upright it keeps its built size. Every frame, so a rotation
// is followed.
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class LandscapePanel : public Behaviour {
  public:
    float margin = 60;  // reference units kept clear above and below, and at the sides

    void Update() override;
};

}  // namespace topten
