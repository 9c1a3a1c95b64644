// KeyboardsLayout: the eight on-screen keyboards of the gameplay screen, built from the letter
// rows of KeyboardLayouts. Each keyboard has three rows of letter keys (on up to two pages),
// "delete" at the end of the third row, the page key at its start when there are two pages, and
// "clear" and the space key below. Every key passes its label to RegisterKeyPress and pops up a
// preview while held.
#pragma once

#include <array>

#include "gameplay/KeyboardLayouts.h"

namespace topten {

class GamePlayManager;
class View;

// The keyboards as children of `screen`, all hidden until the screen picks one.
std::array<View*, kKeyboardCount> BuildKeyboards(View& screen, GamePlayManager& manager);

}  // namespace topten
