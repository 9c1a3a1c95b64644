// MouseHover: what a resting mouse changes on screen, in the desktop window and in a desktop
// browser alike: the hovered button's hover face and the hand cursor over it (in a browser SDL
// sets it as the canvas's CSS cursor). A touch leaves no hover behind (the event feed clears it
// as a finger goes down), so neither shows after a tap.
#pragma once

#include <cstdint>

#include "PointerCursor.h"

namespace topten {

class Input;
class SceneRenderer;

class MouseHover {
  public:
    // Hands this frame's hovered button to `scene` and sets the cursor; returns a number that
    // changes with the hovered button, to mix into what decides whether the frame is drawn.
    std::uint64_t Follow(const Input& input, SceneRenderer& scene);

  private:
    PointerCursor cursor_;
};

}  // namespace topten
