// HomeOrientation: the home screen for the screen's shape, every frame. In portrait the title,
// the logo and the two buttons stand in one centred column as built; in landscape, where that
// column would leave most of the width empty, the title and logo take the left half and the play
// and collect-coins buttons the right, each scaled up to fill its half below the top bar.
#pragma once

#include <optional>

#include "platform/Behaviour.h"

namespace topten {

class CenterColumn;
class View;

class HomeOrientation : public Behaviour {
  public:
    // Areas of the column, each a reference-sized (1080 x 1920) box.
    View* brandArea = nullptr;    // the two title lines and the logo badge
    View* buttonsArea = nullptr;  // play and collect coins
    CenterColumn* column = nullptr;

    void Update() override { Fit(); }
    void Fit();

  private:
    std::optional<float> columnWidth_;  // the column's portrait width limit
};

}  // namespace topten
