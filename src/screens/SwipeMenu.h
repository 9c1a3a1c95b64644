// SwipeMenu: the game pages of the game selection screen. It sits on the view whose children are
// the pages (page i = game i) and, while the screen is shown, turns horizontal swipes anywhere on
// the screen into page moves, snaps the scroll bar to the page in view, writes that page into
// `GameIndex`, lights its dot, and grows the page in view to full size while the others shrink.
// Only the pages of the games in the data are shown, one dot each; a pending move is one page;
// a single game is a single page that neither swipes nor snaps.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class PageIndicator;

class SwipeMenu : public Behaviour {
  public:
    // Scene settings.
    View* scrollbar = nullptr;  // carries the ScrollBar of the scroll view that moves the pages
    PageIndicator* pageIndicator = nullptr;

    int currentPage = 0;

    void Start() override;
    void Update() override;

    void MoveNext();
    void MovePrev();

  private:
    // Shows the pages of the games in the data and hides the rest, and their dots likewise;
    // the number of pages shown.
    std::size_t FitToGames();
    float ScrollValue() const;
    bool InWindow(std::size_t page, float spacing) const;

    float scroll_pos = 0;
    bool isNextClicked = false;
    bool isPrevClicked = false;
    std::vector<float> pos;
    float startX = 0;
    float requireDiff = 100;  // screen pixels a swipe must exceed
};

}  // namespace topten
