// EventFeed: SDL's events turned into the game's input, in the scene's screen pixels: the left
// mouse button and the first finger on a touch screen are the pointer (mouse events SDL makes up
// from touches are dropped, so a tap counts once), a mouse moving over the window hovers, typed
// text is text, and Backspace, Enter and Escape (or the platform's back key) are keys. What
// concerns the window - closing, resizing, showing its picture again after it was covered, the
// screenshot key F12 - is handed back to the frame loop.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Math.h"

namespace topten {

class Input;

enum class WindowRequest { None, Quit, Resize, Reshow, Screenshot };

struct WindowEvent {
    WindowRequest request = WindowRequest::None;
    int width = 0, height = 0;  // the new size, for Resize
};

class EventFeed {
  public:
    // `screenWidth` and `screenHeight` are the window's size in the scene's pixels.
    WindowEvent Feed(const SDL_Event& event, Input& input, int screenWidth, int screenHeight);
    // Scene pixels per window coordinate of the mouse: a page drawn at the device's pixel density
    // gets its mouse in CSS pixels.
    void SetPixelRatio(float ratio) { pixelRatio_ = ratio; }

  private:
    float pixelRatio_ = 1;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer while it is down
};

}  // namespace topten
