// FocusRing: reading order, the arrows' nearest neighbour, presses as taps, the ring's place.
#include "screens/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "screens/GamePlayScreen.h"

namespace topten {

namespace {

// Moves a keyboard focus over a list of pressable views that is rebuilt from the live view tree
// whenever it is needed. Each update first lets a pointer press or typing hide the ring, then
// applies the step keys, then a press, and last places the two frames, so the ring is drawn for
// the final focus. Step(), Press() and Place() look the focused pointer up in the fresh list
// before reading through it, so a view that is gone is not touched. A press goes back into the
// input as a pointer tap, and pressing_ tells it from the player's own.
constexpr float kRingGapDp = 3, kOuterDp = 5, kInnerDp = 3;

Vec2 Centre(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

bool OnScreen(const View& view, Vec2 point) {
    const Device& device = view.engine().device();
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(device.screenWidth) &&
           point.y < static_cast<float>(device.screenHeight);
}

// An ancestor at alpha 0 hides the view as well, so the whole chain up to the root is checked, not
// just the view's own alpha.
bool Faded(const View& view) {
    for (const View* v = &view; v; v = v->parent()) {
        if (v->alpha <= 0) {
            return true;
        }
    }
    return false;
}

// An inactive view ends the walk for its whole branch, while an active one that is not pressable
// still has its children searched. The hit test starts at the root, so a button whose centre is
// covered by another receiver is left out.
void Collect(View& root, View& view, std::vector<View*>& found) {
    if (!view.activeSelf()) {
        return;
    }
    if (view.button && view.button->interactable && !Faded(view)) {
        const Vec2 centre = Centre(ScreenRect(view));
        if (OnScreen(view, centre) && HitTest(root, centre).receiver == &view) {
            found.push_back(&view);
        }
    }
    for (View* child : view.Children()) {
        Collect(root, *child, found);
    }
}

// Places a frame's four edges around `rect` (screen pixels), `thickness` wide.
void Frame(View& frame, const Rect& rect, float thickness) {
    const float screenHeight = static_cast<float>(frame.engine().device().screenHeight);
    const Rect edges[] = {
        {rect.x, rect.y, rect.width, thickness},
        {rect.x, rect.y + rect.height - thickness, rect.width, thickness},
        {rect.x, rect.y, thickness, rect.height},
        {rect.x + rect.width - thickness, rect.y, thickness, rect.height},
    };
    for (std::size_t i = 0; i < frame.ChildCount() && i < std::size(edges); ++i) {
        View& edge = frame.ChildAt(i);
        edge.anchorMin = edge.anchorMax = edge.pivot = {0, 0};
        // Rect y runs down from the top, the local position up from the bottom. On a screen 2000
        // high, an edge at y 100 with height 5 goes to 2000 - 100 - 5 = 1895.
        edge.localPosition = {edges[i].x, screenHeight - edges[i].y - edges[i].height, 0};
        edge.size = {edges[i].width, edges[i].height};
    }
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The nearest pressable from `from` in the arrow's direction, favouring those straight ahead.
View* Nearest(const std::vector<View*>& views, const View& from, Key key) {
    const Vec2 origin = Centre(ScreenRect(from));
    View* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (View* view : views) {
        const Vec2 to = Centre(ScreenRect(*view));
        const float dx = to.x - origin.x, dy = to.y - origin.y;
        const float ahead = key == Key::Up     ? -dy
                            : key == Key::Down ? dy
                            : key == Key::Left ? -dx
                                               : dx;
        const float aside = key == Key::Up || key == Key::Down ? std::abs(dx) : std::abs(dy);
        if (view == &from || ahead <= 0) {
            continue;
        }
        // Distance to the side costs double: a view 100 ahead and 0 aside scores 100 and beats one
        // 60 ahead and 30 aside, which scores 120. On a tie the earlier view in the list stays.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = view;
        }
    }
    return best;
}

bool InLevel() {
    const GamePlayScreen* level = GamePlayScreen::instance;
    return level && level->view().activeInHierarchy();
}

}  // namespace

std::vector<View*> Pressables(View& root) {
    std::vector<View*> found;
    Collect(root, root, found);
    // Rows first: views whose centres lie within half the smaller height share a row.
    std::stable_sort(found.begin(), found.end(), [](const View* a, const View* b) {
        const Rect ra = ScreenRect(*a), rb = ScreenRect(*b);
        const Vec2 ca = Centre(ra), cb = Centre(rb);
        if (std::abs(ca.y - cb.y) > std::min(ra.height, rb.height) / 2) {
            return ca.y < cb.y;
        }
        return ca.x < cb.x;
    });
    return found;
}

void FocusRing::Start() {
    instance = this;
}

void FocusRing::Focus(View* view) {
    focused_ = view;
    shown_ = view != nullptr;
}

void FocusRing::Update() {
    Input& input = engine().input();
    View& root = engine().root();
    // The ring's own tap also shows up as a pointer press; without the pressing_ test, pressing
    // Enter would hide the ring. The flag is cleared only after this test, so a press and release
    // seen in the same update still count as the ring's.
    if (input.PointerWentDown() && !pressing_) {
        shown_ = false;
    }
    pressing_ = pressing_ && !input.PointerWentUp();
    if (shown_ && InLevel() && !input.TypedText().empty() && input.TypedText() != " ") {
        shown_ = false;  // back to typing the answer
    }
    for (Key key : {Key::Tab, Key::BackTab, Key::Up, Key::Down, Key::Left, Key::Right}) {
        if (input.GetKeyDown(key)) {
            Step(root, key);
        }
    }
    const bool space = input.GetKeyDown(Key::Space) && !InLevel();
    if (shown_ && (input.GetKeyDown(Key::Enter) || space)) {
        Press();
    }
    Place();
}

void FocusRing::Step(View& root, Key key) {
    const std::vector<View*> views = Pressables(root);
    if (views.empty()) {
        return;
    }
    const auto at = std::find(views.begin(), views.end(), focused_);
    // A hidden ring or a focus no longer in the list starts over at one end instead of stepping on
    // from the old place.
    if (at == views.end() || !shown_) {
        focused_ = key == Key::BackTab ? views.back() : views.front();
    } else if (key == Key::Tab) {
        focused_ = std::next(at) == views.end() ? views.front() : *std::next(at);
    } else if (key == Key::BackTab) {
        focused_ = at == views.begin() ? views.back() : *std::prev(at);
    } else if (View* next = Nearest(views, *focused_, key)) {
        focused_ = next;
    }
    // Also reached when an arrow finds no neighbour: the focus then stays where it is.
    shown_ = true;
}

void FocusRing::Press() {
    const std::vector<View*> views = Pressables(engine().root());
    if (std::find(views.begin(), views.end(), focused_) == views.end()) {
        return;
    }
    const Rect rect = ScreenRect(*focused_);
    const Vec2 centre = Centre(rect);
    pressing_ = true;
    engine().input().PointerDown(centre);
    engine().input().PointerUp(centre);
}

// Around the focused view while it can still be pressed; a screen that changed under it moves
// the focus to the new screen's first pressable view.
void FocusRing::Place() {
    bool visible = false;
    if (shown_) {
        const std::vector<View*> views = Pressables(engine().root());
        if (!views.empty() && std::find(views.begin(), views.end(), focused_) == views.end() &&
            !pressing_) {
            focused_ = views.front();
        }
        visible = focused_ && std::find(views.begin(), views.end(), focused_) != views.end();
    }
    for (View* frame : {outer, inner}) {
        if (frame) {
            frame->SetActive(visible);
        }
    }
    if (!visible || !outer || !inner) {
        return;
    }
    const float dp = std::max(1.0f, engine().device().density);
    // At density 2 the rect grows by 3 * 2 + 5 * 2 = 16 pixels a side; the 10 pixel dark edges lie
    // inward from there and leave a gap of 6.
    const Rect around = Grown(ScreenRect(*focused_), kRingGapDp * dp + kOuterDp * dp);
    Frame(*outer, around, kOuterDp * dp);
    // At density 2 this shrinks the rect by (5 - 3) / 2 * 2 = 2 pixels a side, which centres the 6
    // pixel light edge in the 10 pixel dark one.
    Frame(*inner, Grown(around, -(kOuterDp - kInnerDp) / 2 * dp), kInnerDp * dp);
}

}  // namespace topten
