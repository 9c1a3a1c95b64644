// PointerCursor: the mouse cursor over the window: a hand over anything that can be pressed, the
// arrow elsewhere, set only when that changes.
#pragma once

#include <SDL.h>

#include <memory>

namespace topten {

class PointerCursor {
  public:
    PointerCursor();
    void Follow(bool overButton);

  private:
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };
    using CursorPtr = std::unique_ptr<SDL_Cursor, CursorDeleter>;

    CursorPtr hand_, arrow_;
    bool overButton_ = false;
};

}  // namespace topten
