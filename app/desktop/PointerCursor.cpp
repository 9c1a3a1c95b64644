// PointerCursor: SDL's system cursors.
#include "PointerCursor.h"

namespace topten {

// Makes both cursors once, up front; Follow then swaps them on a change of state, and leaves the
// shown cursor alone when the wanted one could not be made.
PointerCursor::PointerCursor()
    : hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

void PointerCursor::Follow(bool overButton) {
    if (overButton == overButton_) {
        return;
    }
    overButton_ = overButton;
    if (SDL_Cursor* cursor = overButton ? hand_.get() : arrow_.get()) {
        SDL_SetCursor(cursor);
    }
}

}  // namespace topten
