// SwipeMenu: page positions, swipes, snapping and page scaling, once per frame.
#include "screens/SwipeMenu.h"

#include <algorithm>
#include <cmath>

#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "screens/PageIndicator.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

// Turns swipes and next/previous requests into page moves on a 0..1 scroll scale. A request only
// sets a flag; once the pointer is up, Update turns it into a new `scroll_pos` one spacing away,
// and on later frames the page whose window holds that position draws the scroll bar to itself and
// becomes the current game. FitToGames must run first in each frame, because the positions and
// loops rely on its page count.
constexpr float kSideScale = 0.8f;

// Called once a frame, it halves what is left of the gap: from 1 towards 0.8 it gives 0.9, then
// 0.85.
float Halfway(float from, float to) {
    return from + (to - from) * 0.5f;
}

}  // namespace

void SwipeMenu::Start() {
    isNextClicked = false;
    isPrevClicked = false;
    currentPage = 0;
    GameDataManager::GameIndex = 0;
}

float SwipeMenu::ScrollValue() const {
    return scrollbar && scrollbar->scrollBar ? scrollbar->scrollBar->value() : 0;
}

// Each page owns half a spacing to either side, ends excluded. With five pages the spacing is
// 0.25, and page 2 at 0.5 holds positions between 0.375 and 0.625.
bool SwipeMenu::InWindow(std::size_t page, float spacing) const {
    return pos[page] - spacing / 2 < scroll_pos && scroll_pos < pos[page] + spacing / 2;
}

std::size_t SwipeMenu::FitToGames() {
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number and show every child.
    const auto games = static_cast<std::size_t>(std::max(GameCountInData(), 0));
    for (std::size_t i = 0; i < view().ChildCount(); ++i) {
        view().ChildAt(i).SetActive(i < games);
    }
    const std::size_t pages = std::min(view().ChildCount(), games);
    if (pages <= 1) {
        // Nothing to swipe to or snap between.
        isNextClicked = isPrevClicked = false;
        scroll_pos = 0;
        currentPage = 0;
        // With no pages at all, `GameIndex` keeps its value.
        if (pages == 1) {
            GameDataManager::GameIndex = 0;
        }
        if (scrollbar && scrollbar->scrollBar) {
            scrollbar->scrollBar->SetValue(0);
        }
    }
    if (pageIndicator) {
        pageIndicator->SetActivePage(currentPage);
    }
    return pages;
}

void SwipeMenu::Update() {
    const std::size_t pages = FitToGames();
    // One page apart on the 0..1 scale; with a single page there is no spacing to divide.
    const float spacing = pages > 1 ? 1.0f / static_cast<float>(pages - 1) : 1.0f;
    pos.assign(pages, 0);
    for (std::size_t i = 0; i < pages; ++i) {
        pos[i] = spacing * static_cast<float>(i);
    }

    // With calmer motion the pages snap into place instead of gliding there.
    const bool still = accessibility::ReduceMotion(engine());
    auto approach = [still](float from, float to) { return still ? to : Halfway(from, to); };
    const Input& input = engine().input();
    if (pages > 1 && input.PointerWentDown()) {
        startX = input.PointerPosition().x;
    } else if (pages > 1 && input.PointerWentUp()) {
        const float x = input.PointerPosition().x;
        // Moving left goes forward: pressed at 500 and released at 380 is 120 pixels, more than
        // 100, so the next page is asked for. Exactly 100 does nothing.
        if (startX > x && std::abs(startX - x) > requireDiff) {
            MoveNext();
        } else if (startX < x && std::abs(startX - x) > requireDiff) {
            isPrevClicked = true;
        }
    }

    if (!input.PointerHeld()) {
        if (isNextClicked) {
            isNextClicked = false;
            // The step starts from where the bar is now, not from the page's own position. From
            // 0.25 with five pages it lands on 0.5; caught mid-glide at 0.3 it gives 0.55, still
            // inside page 2's window. The bar itself starts moving on the next frame.
            scroll_pos = ScrollValue() + spacing;
        } else if (isPrevClicked) {
            isPrevClicked = false;
            scroll_pos = ScrollValue() - spacing;
        } else {
            for (std::size_t i = 0; i < pages; ++i) {
                if (InWindow(i, spacing)) {
                    if (scrollbar && scrollbar->scrollBar) {
                        scrollbar->scrollBar->SetValue(approach(ScrollValue(), pos[i]));
                    }
                    currentPage = static_cast<int>(i);
                    GameDataManager::GameIndex = currentPage;
                    if (pageIndicator) {
                        pageIndicator->SetActivePage(currentPage);
                    }
                }
            }
        }
    }

    for (std::size_t i = 0; i < pages; ++i) {
        View& page = view().ChildAt(i);
        const Vec3 scale = page.localScale;
        if (InWindow(i, spacing)) {
            page.localScale = {approach(scale.x, 1), approach(scale.y, 1), approach(scale.z, 1)};
        } else {
            page.localScale = {approach(scale.x, kSideScale), approach(scale.y, kSideScale),
                               approach(scale.z, 1)};
        }
    }
}

void SwipeMenu::MoveNext() {
    // On the last game the request is dropped: with three games, page 2 gives 3 < 3.
    if (currentPage + 1 < GameCountInData()) {
        isNextClicked = true;
    }
}

void SwipeMenu::MovePrev() {
    isPrevClicked = true;
}

}  // namespace topten
