// TypeCommand: `type TEXT` - taps the shown on-screen keyboard's key for each character of TEXT
// (a blank taps the space key), turning the keyboard's page first when the key is on the other
// one. A character is found by the exact key label, else upper-cased in the language of the
// questions. When any character has no key, or the keyboard cannot be tapped, nothing is tapped.
#pragma once

#include <string>

#include "JsonLine.h"

namespace topten {

class HeadlessGame;

Answer RunTypeCommand(HeadlessGame& game, const std::string& text);

}  // namespace topten
