// AccountCommand: `account` (the linked e-mail, masked, or null), `account link EMAIL PASSWORD`
// and `account restore EMAIL PASSWORD` (the saved progress wins; no question is asked), and
// `account signout`. Link and restore wait, as `settle` does, for their requests to end.
#pragma once

#include <string>

#include "JsonLine.h"

namespace topten {

class Engine;
class HeadlessGame;

Answer RunAccountCommand(HeadlessGame& game, const std::string& argument);

// The masked e-mail of the linked account, or null: `state.account`.
Answer AccountValue(Engine& engine);

}  // namespace topten
