// GameKeyboards: the letters of the game's on-screen keyboards, per language, as the answers of
// each language's question data must be typed on them. Read from the game's keyboard table, the
// one piece of the game this tool shares: plain data, so what is linted is what is played.
#pragma once

#include "lint/AnswerText.h"

namespace topten::content {

KeyboardLetters GameKeyboards();

}  // namespace topten::content
