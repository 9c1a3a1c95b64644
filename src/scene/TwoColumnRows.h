// TwoColumnRows: a card's rows (the settings', the language pop-up's) for the screen's shape,
// every frame. In portrait they stand in one column as built; in landscape, where one long column
// would shrink them to a fingertip's half, they stand in two columns side by side, first half
// left, so the card is about half as tall and can be scaled up to the height (CardOrientation,
// which it tells the card's new size, or LandscapePanel).
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CardOrientation;
class View;

class TwoColumnRows : public Behaviour {
  public:
    View* card = nullptr;
    std::vector<View*> rows;         // in reading order, each anchored at the card's top centre
    CardOrientation* fit = nullptr;  // told the card's size, where one scales the card

    void Start() override;
    void Update() override { Fit(); }
    void Fit();

  private:
    Vec2 builtSize_;
    std::vector<Vec3> builtPlaces_;
    bool twoColumns_ = false;
};

}  // namespace topten
