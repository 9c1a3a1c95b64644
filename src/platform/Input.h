// Input: pointer and keyboard events, in screen pixels (origin top-left, y down).
//   Key       - Escape, Backspace, Enter, Space, Tab, Shift-Tab, the arrows or a character
//               (CharKey)
//   Input     - engine.input(): the front-end queues events; Engine::Frame handles them at the
//               start of the next frame; the game reads this frame's state
//   HitResult / HitTest - the topmost view under a point and the button that receives it
//   Hover     - where a mouse rests without a button held (none once it leaves the window or a
//               touch screen is used); HoveredButton is the button under it this frame
// Dispatch: pointer down calls OnPointerDown of every behaviour on the hit view and its
// ancestors; pointer up calls OnPointerUp on the same views; a down and an up on the same
// interactable button is a click and calls its onClick.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace topten {

class View;

enum class Key : char32_t {
    Backspace = 0x08,
    Tab = 0x09,
    Enter = 0x0D,
    Escape = 0x1B,
    Space = 0x20,
    // Keys without a character, outside Unicode's characters.
    BackTab = 0x110000,  // Shift and Tab
    Up,
    Down,
    Left,
    Right,
};
constexpr Key CharKey(char32_t character) {
    return static_cast<Key>(character);
}

struct HitResult {
    View* view = nullptr;      // topmost shown view that takes hits (raycast image or button)
    View* receiver = nullptr;  // nearest ancestor-or-self with a button, null when not interactable
};

// Draw order is depth first with later siblings and children on top; inactive subtrees are
// not shown and take no hits.
HitResult HitTest(View& root, Vec2 screenPoint);

class Input {
  public:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Text(std::string utf8);
    void Hover(std::optional<Vec2> position);

    // State of the current frame.
    bool GetKeyDown(Key key) const { return keysDown_.contains(key); }
    bool GetKey(Key key) const { return keysHeld_.contains(key); }
    const std::string& TypedText() const { return typed_; }
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return held_; }
    bool PointerWentDown() const { return wentDown_; }
    bool PointerWentUp() const { return wentUp_; }
    // The interactable button a resting mouse points at, found again every frame as views move.
    const View* HoveredButton() const { return hovered_; }
    // The press in progress becomes a drag: its release clicks nothing (a scroll view calls this
    // once the finger has moved the content).
    void CancelClick() { pressedReceiver_ = nullptr; }

  private:
    friend class Engine;
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Hover } kind;
        Vec2 position = {};
        Key key = {};
        std::string text = {};
        std::optional<Vec2> hover = {};
    };

    void HandleQueued(View& root);  // step 2 of Engine::Frame
    void Press(View& root, Vec2 position);
    void Release(View& root, Vec2 position);
    void Forget(const View& destroyed);

    std::vector<Event> queue_;
    std::set<Key> keysDown_, keysHeld_;
    std::string typed_;
    Vec2 pointer_;
    bool held_ = false, wentDown_ = false, wentUp_ = false;
    View* pressedView_ = nullptr;      // got the pointer down; gets the pointer up
    View* pressedReceiver_ = nullptr;  // the button a click must be released on
    std::optional<Vec2> hoverPoint_;
    const View* hovered_ = nullptr;
};

}  // namespace topten
