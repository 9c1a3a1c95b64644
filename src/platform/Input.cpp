// Input: the event queue, this frame's key and pointer state, hit testing and pointer dispatch.
#include "platform/Input.h"

#include "platform/View.h"

namespace topten {

namespace {

bool TakesHits(const View& view) {
    return (view.image && view.image->raycastTarget) || view.button;
}

bool Contains(const Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

struct Topmost {
    View* reached = nullptr;  // by its hit area, which may reach beyond its drawing
    View* drawn = nullptr;    // by its drawing
};

// Depth first in draw order; whatever is found later is drawn on top.
void FindTopmost(View& view, Vec2 point, Topmost& topmost) {
    if (!view.activeSelf()) {
        return;
    }
    if (TakesHits(view) && Contains(HitRect(view), point)) {
        topmost.reached = &view;
        if (Contains(ScreenRect(view), point)) {
            topmost.drawn = &view;
        }
    }
    for (View* child : view.Children()) {
        FindTopmost(*child, point, topmost);
    }
}

View* ButtonOf(View* view) {
    for (View* v = view; v; v = v->parent()) {
        if (v->button) {
            return v;
        }
    }
    return nullptr;
}

bool IsWithin(const View* view, const View* ancestor) {
    for (const View* v = view; v; v = v->parent()) {
        if (v == ancestor) {
            return true;
        }
    }
    return false;
}

// What a press at the point lands on: the topmost hit area, except where that area reaches only
// beyond its drawing onto another control drawn there - the control under the finger takes it,
// so close rows with fingertip-sized hit areas each keep their own drawing. A control's own hit
// area keeps its taps over the control it stands on (a close button on a pressable card).
View* Landed(const Topmost& topmost) {
    if (!topmost.reached || topmost.drawn == topmost.reached || !topmost.drawn) {
        return topmost.reached;
    }
    View* under = ButtonOf(topmost.drawn);
    return under && !IsWithin(topmost.reached, under) ? topmost.drawn : topmost.reached;
}

// The hit view and its ancestors, each behaviour once, taken before any handler runs.
std::vector<Behaviour*> ChainBehaviours(View* view) {
    std::vector<Behaviour*> chain;
    for (; view; view = view->parent()) {
        for (Behaviour* behaviour : view->Behaviours()) {
            chain.push_back(behaviour);
        }
    }
    return chain;
}

}  // namespace

HitResult HitTest(View& root, Vec2 screenPoint) {
    HitResult hit;
    if (!root.activeInHierarchy()) {
        return hit;
    }
    Topmost topmost;
    FindTopmost(root, screenPoint, topmost);
    hit.view = Landed(topmost);
    for (View* v = hit.view; v; v = v->parent()) {
        if (v->button) {
            hit.receiver = v->button->interactable ? v : nullptr;
            break;
        }
    }
    return hit;
}

void Input::PointerDown(Vec2 position) {
    queue_.push_back({Event::Kind::PointerDown, position});
}
void Input::PointerMove(Vec2 position) {
    queue_.push_back({Event::Kind::PointerMove, position});
}
void Input::PointerUp(Vec2 position) {
    queue_.push_back({Event::Kind::PointerUp, position});
}
void Input::KeyDown(Key key) {
    queue_.push_back({Event::Kind::KeyDown, {}, key});
}
void Input::KeyUp(Key key) {
    queue_.push_back({Event::Kind::KeyUp, {}, key});
}
void Input::Text(std::string utf8) {
    queue_.push_back({Event::Kind::Text, {}, {}, std::move(utf8)});
}

void Input::Hover(std::optional<Vec2> position) {
    queue_.push_back({Event::Kind::Hover, {}, {}, {}, position});
}

void Input::HandleQueued(View& root) {
    keysDown_.clear();
    typed_.clear();
    wentDown_ = wentUp_ = false;
    // Handlers may queue more input; that waits for the next frame.
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& event : events) {
        switch (event.kind) {
            case Event::Kind::PointerDown:
                Press(root, event.position);
                break;
            case Event::Kind::PointerMove:
                pointer_ = event.position;
                break;
            case Event::Kind::PointerUp:
                Release(root, event.position);
                break;
            case Event::Kind::KeyDown:
                keysDown_.insert(event.key);
                keysHeld_.insert(event.key);
                break;
            case Event::Kind::KeyUp:
                keysHeld_.erase(event.key);
                break;
            case Event::Kind::Text:
                typed_ += event.text;
                break;
            case Event::Kind::Hover:
                hoverPoint_ = event.hover;
                break;
        }
    }
    // While a button is held its pressed face shows instead.
    hovered_ = hoverPoint_ && !held_ ? HitTest(root, *hoverPoint_).receiver : nullptr;
}

void Input::Press(View& root, Vec2 position) {
    pointer_ = position;
    held_ = wentDown_ = true;
    const HitResult hit = HitTest(root, position);
    pressedView_ = hit.view;
    pressedReceiver_ = hit.receiver;
    for (Behaviour* behaviour : ChainBehaviours(hit.view)) {
        if (behaviour->view().activeInHierarchy()) {
            behaviour->OnPointerDown();
        }
    }
}

void Input::Release(View& root, Vec2 position) {
    pointer_ = position;
    held_ = false;
    wentUp_ = true;
    View* pressed = std::exchange(pressedView_, nullptr);
    View* receiver = std::exchange(pressedReceiver_, nullptr);
    // The pointer up goes to the views that got the pointer down, wherever it is released.
    for (Behaviour* behaviour : ChainBehaviours(pressed)) {
        if (behaviour->view().activeInHierarchy()) {
            behaviour->OnPointerUp();
        }
    }
    if (!receiver || receiver->destroyed() || HitTest(root, position).receiver != receiver) {
        return;
    }
    // A copy: the handler may destroy the view or replace its own button.
    auto onClick = receiver->button->onClick;
    if (onClick) {
        onClick();
    }
}

void Input::Forget(const View& destroyed) {
    if (pressedView_ == &destroyed) {
        pressedView_ = nullptr;
    }
    if (pressedReceiver_ == &destroyed) {
        pressedReceiver_ = nullptr;
    }
    if (hovered_ == &destroyed) {
        hovered_ = nullptr;
    }
}

}  // namespace topten
