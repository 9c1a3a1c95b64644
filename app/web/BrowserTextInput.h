// BrowserTextInput: a real input element of the page over the focused text field, so a phone's
// browser brings up its own keyboard (with its input methods and autocorrection off). What the
// element receives goes to the game as typed text and Backspace; the element itself stays empty
// but for a sentinel blank whose removal is a Backspace, which phones do not always report as a
// key.
// Mobile Safari and some Android browsers open the keyboard only for a focus given within the
// tap's own handler, not a frame later. So the page also knows where the fields a tap would reach
// are, and its touch listener, ahead of SDL's, focuses and places the element when a tap starts
// and ends on one; the game takes the same tap in its next step, focuses that field and finds
// the element already where it wants it.
#pragma once

#include <string>

namespace topten {

class Engine;

class BrowserTextInput {
  public:
    // After the game has taken the frame's input: shows, places or hides the element, tells the
    // page where the fields are, and hands the game what was typed into the element.
    void Follow(Engine& engine);

  private:
    std::string sentSpots_;  // the fields' places the page has
};

}  // namespace topten
