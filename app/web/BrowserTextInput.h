// BrowserTextInput: a real input element of the page over the focused text field, so a phone's
// browser brings up its own keyboard (with its input methods and autocorrection off). What the
// element receives goes to the game as typed text and Backspace; the element itself stays empty
// but for a sentinel blank whose removal is a Backspace, which phones do not always report as a
// key.
#pragma once

namespace topten {

class Engine;

// Once a frame: shows, places or hides the element, and hands the game what was typed into it.
void FollowTextInput(Engine& engine);

}  // namespace topten
