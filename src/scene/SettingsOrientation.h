// SettingsOrientation: the settings card's rows for the screen's shape, every frame, ahead of the
// card's scaling (CardOrientation). In portrait the rows stand in one column as built; in
// landscape, where one column of eight rows would shrink them to a fingertip's half, they stand in
// two columns side by side, first half left, so the card is half as tall and CardOrientation can
// scale it up to the height.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class CardOrientation;
class View;

class SettingsOrientation : public Behaviour {
  public:
    View* card = nullptr;
    std::vector<View*> rows;  // in reading order, each anchored at the card's top centre
    CardOrientation* fit = nullptr;

    void Start() override;
    void Update() override { Fit(); }
    void Fit();

  private:
    Vec2 builtSize_;
    std::vector<Vec3> builtPlaces_;
    bool twoColumns_ = false;
};

}  // namespace topten
