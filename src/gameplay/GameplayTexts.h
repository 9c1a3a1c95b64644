// GameplayTexts: the interface texts the gameplay screen shows, in one place so they follow the
// player's language once the string table is in the game.
#pragma once

namespace topten {

// The prompt of power-up 3 while it waits for a row.
inline const char* Power3Message() {
    return "Select a row to reveal answer.";
}

}  // namespace topten
