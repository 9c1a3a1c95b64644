// PageIndicator: the row of dots under the game pages, one per game in the data, the dot of the
// page in view highlighted.
#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class PageIndicator : public Behaviour {
  public:
    // Scene setting: entry i is the highlight of dot i; its parent is the dot itself.
    std::vector<View*> pages;

    void SetActivePage(int index);
};

}  // namespace topten
