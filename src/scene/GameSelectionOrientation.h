// GameSelectionOrientation: the pack grids for the screen's shape, every frame. In portrait each
// page shows its twenty packs in four columns of five, as built; in landscape, where that column
// leaves most of the width empty and shrinks the packs below a thumb's size, the column widens,
// the packs stand in five columns of four and grow to fill their cells, so on a 412-pixel-tall
// phone on its side a pack is well over 48 pixels square.
#pragma once

#include <optional>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class CenterColumn;
class View;

class GameSelectionOrientation : public Behaviour {
  public:
    std::vector<View*> packGroups;  // one a page, its children the packs in order
    CenterColumn* column = nullptr;
    float packSize = 0;  // a pack's built size, reference units

    void Update() override { Fit(); }
    void Fit();

  private:
    std::optional<float> columnWidth_;  // the column's portrait width limit
};

}  // namespace topten
