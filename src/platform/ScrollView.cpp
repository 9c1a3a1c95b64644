// ScrollView: dragging and placing the pages.
#include "platform/ScrollView.h"

#include <cmath>

#include "platform/Engine.h"

namespace topten {

void ScrollView::Update() {
    if (!content || !scrollbar || !scrollbar->scrollBar) {
        return;
    }
    Input& input = engine().input();
    const Vec2 pointer = input.PointerPosition();
    const Rect viewport = ScreenRect(view());
    if (input.PointerWentDown()) {
        dragging_ = pointer.x >= viewport.x && pointer.x < viewport.x + viewport.width &&
                    pointer.y >= viewport.y && pointer.y < viewport.y + viewport.height;
        dragged_ = false;
        // Finger position and bar value are both fixed at the press, so each frame computes the
        // value from the whole travel and no rounding error builds up.
        startX_ = pointer.x;
        startValue_ = scrollbar->scrollBar->value();
    }
    if (dragging_ && input.PointerHeld()) {
        const float travel = pointer.x - startX_;
        // Once set, dragged_ holds until the next press, even if the finger returns to its start,
        // so the click is cancelled once per press.
        if (!dragged_ && std::abs(travel) >= dragStartPixels) {
            dragged_ = true;
            input.CancelClick();
        }
        // With three pages and a 400 pixel viewport, gaps is 2; a finger 200 pixels to the left
        // adds 200 / 800 = 0.25 to the value, which moves the content half a page, the same 200
        // pixels. A single page gives 0 gaps and cannot be dragged.
        const auto gaps = static_cast<float>(ShownPages()) - 1;
        if (dragged_ && gaps > 0 && viewport.width > 0) {
            scrollbar->scrollBar->SetValue(startValue_ - travel / (viewport.width * gaps));
        }
    } else {
        dragging_ = false;
    }
    // Runs on frames without a drag too, so a page shown or hidden, or a bar moved by other code,
    // takes effect here.
    Apply();
}

void ScrollView::Apply() {
    if (!content || !scrollbar || !scrollbar->scrollBar) {
        return;
    }
    std::size_t pages = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        View& page = content->ChildAt(i);
        if (page.activeSelf()) {
            page.anchorMin = {static_cast<float>(pages), 0};
            page.anchorMax = {static_cast<float>(pages + 1), 1};
            ++pages;
        }
    }
    // With three pages and a value of 0.5 the shift is 1: the content spans -1 to 0, which brings
    // the page anchored at 1 to 2 into the viewport.
    const float shift = scrollbar->scrollBar->value() * (static_cast<float>(pages) - 1);
    content->anchorMin = {-shift, 0};
    content->anchorMax = {1 - shift, 1};
}

// Must count by the same activeSelf test as Apply, or the pages would drift from the finger.
// Relies on the caller having checked content.
std::size_t ScrollView::ShownPages() const {
    std::size_t pages = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        pages += content->ChildAt(i).activeSelf() ? 1 : 0;
    }
    return pages;
}

}  // namespace topten
