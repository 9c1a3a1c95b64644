// GameSelectionOrientation: the pack grids for the screen's shape, every frame. In portrait each
// page shows its twenty packs in four columns of five, as built; in landscape, where that column
// leaves most of the width empty and shrinks the packs below a thumb's size, the column widens,
// the packs stand in five columns of four and grow to fill their cells, so on a 412-pixel-tall
// phone on its side a pack is well over 48 pixels square. The page arrows, under the card
// upright, stand beside it there, on its middle, grown to a fingertip (48 dp at the device's
// density), the column leaving them room.
#pragma once

#include <optional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CenterColumn;
class View;

class GameSelectionOrientation : public Behaviour {
  public:
    std::vector<View*> packGroups;  // one a page, its children the packs in order
    CenterColumn* column = nullptr;
    float packSize = 0;         // a pack's built size, reference units
    View* pagesView = nullptr;  // the band the cards scroll in
    View* card = nullptr;       // the first page's card, as wide as every page's
    View* prevPage = nullptr;   // the arrows, children of one view of their own
    View* nextPage = nullptr;

    void Update() override { Fit(); }
    void Fit();

  private:
    struct ArrowRest {
        Vec2 anchor;
        Vec3 localPosition;
    };

    // The arrows' scale on a screen on its side: their hit area a fingertip, never below 1.
    float ArrowScale() const;
    void PlaceArrows(bool landscape, float scale);

    std::optional<float> columnWidth_;  // the column's portrait width limit
    std::optional<ArrowRest> prevRest_, nextRest_;
};

}  // namespace topten
