// LevelListOrientation: the level list's ten rows for the screen's shape, every frame. In
// portrait they share the band below the headings, one above the other; in landscape, where one
// column would leave most of the width empty, they stand in two columns of five and the list is
// scaled up to fill the band, so the rows keep a thumb's height on a phone on its side, and the
// headings above grow as the top bar does (they would read at 9 dp on a phone), the band starting
// below them. The list lies on the screen's view (its parent), centred under the headings.
#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class View;

class LevelListOrientation : public Behaviour {
  public:
    std::vector<View*> rows;            // in level order
    float bandTop = 0, bandBottom = 0;  // the list's band on the screen, from the top and bottom
    View* column = nullptr;             // the headings' column: the portrait list is as wide
    // Anchored at the column's top, which is the band's, each built right under the one before.
    std::vector<View*> headings;

    void Update() override { Fit(); }
    void Fit();

  private:
    // Places the headings at `scale` and gives where the last ends, from the column's top.
    float PlaceHeadings(float scale);

    std::vector<float> builtHeadingY_;
};

}  // namespace topten
