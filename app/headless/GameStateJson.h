// GameStateJson: the `state` answer's object, read from the game's managers and state. A member
// whose manager has not started (or whose feature the game does not have yet) reports its value
// at the start of a game.
#pragma once

#include "JsonLine.h"

namespace topten {

class Engine;

Answer GameStateObject(Engine& engine);

}  // namespace topten
