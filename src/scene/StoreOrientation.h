// StoreOrientation: the store's card for the screen's shape, every frame. In portrait it stands
// at its built size below the top bar; in landscape, where it would shrink to a small card in the
// middle of the width, it is scaled up as a whole to use the height below the top bar, so its
// button keeps a thumb's size on a phone on its side.
#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CenterColumn;
class View;

class StoreOrientation : public Behaviour {
  public:
    View* card = nullptr;            // anchored at the column's top, its pivot at its own top
    Vec2 cardSize{};                 // its built size, reference units
    float fromTop = 0;               // its built distance below the column's top
    float topBarHeight = 0;          // where the column starts, from the screen's top
    CenterColumn* column = nullptr;  // the card's parent, widened in landscape to hold it

    void Update() override { Fit(); }
    void Fit();

  private:
    std::optional<float> columnWidth_;  // the column's portrait width limit
};

}  // namespace topten
