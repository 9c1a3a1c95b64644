// FocusRing: keyboard control of every pressable view. Tab and Shift-Tab step through the
// pressable views in reading order (top to bottom, left to right), the arrow keys step to the
// nearest one that way; a ring shows around the focused view; Enter or Space presses it as a tap
// at its centre would. A pointer press hides the ring. In a level Space types and Enter submits
// while the ring is hidden; typing a letter hides it again.
//   Pressables(root) - the views a tap at their centre reaches now, in reading order
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/View.h"

namespace topten {

std::vector<View*> Pressables(View& root);

class FocusRing : public Behaviour {
  public:
    static inline FocusRing* instance = nullptr;

    // Scene settings: the ring's two frames, each of four edge views (top, bottom, left, right).
    View* outer = nullptr;  // dark
    View* inner = nullptr;  // light, inside the dark one

    void Start() override;
    void Update() override;

    // Whether Enter presses the focused view instead of what the screen does with it.
    bool TakesEnter() const { return shown_ && focused_; }
    const View* focused() const { return focused_; }
    // Focuses `view` and shows the ring, as a step of the keyboard would.
    void Focus(View* view);
    // Presses the focused view as a tap at its centre would, when a tap can reach it.
    void Press();

  private:
    void Step(View& root, Key key);
    void Place();

    View* focused_ = nullptr;
    bool shown_ = false;
    bool pressing_ = false;  // the pointer press under way is the ring's own
};

}  // namespace topten
