// LevelSelection: a level by its place in the question data, game, pack and level index, as the
// selection of the game state, the frontier of a language and --start-level name it.
#pragma once

namespace topten {

struct LevelSelection {
    int game = 0, pack = 0, level = 0;
    bool operator==(const LevelSelection&) const = default;
};

}  // namespace topten
