// Effects: the recipes of the ten sound effects, each rendered dry into a track of its own
// length; Master adds the room, the level and the fades.
#pragma once

#include "Track.h"

namespace topten::synth {

Track ButtonClick();
Track CorrectAnswer();
Track WrongAnswer();
Track LetterReveal();
Track Power1Click();
Track Power2Click();
Track Power3Click();
Track LevelComplete();
Track KeyboardType();
Track CoinAwarded();

}  // namespace topten::synth
