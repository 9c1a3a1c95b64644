// LevelAdvance: what completing a level moves on. The selection goes to the next level (ten
// levels to a pack, twenty packs to a game, six games), the frontier of the current language
// follows when the new selection lies beyond it, and the level's replay list is emptied.
#pragma once

#include <optional>
#include <string>

#include "data/LevelSelection.h"
#include "data/RecordChecks.h"

namespace topten {

struct UserLanguageUnlockData;

class LevelAdvance {
  public:
    static constexpr int kLevelsPerPack = topten::kLevelsPerPack;
    static constexpr int kPacksPerGame = topten::kPacksPerGame;
    static constexpr int kGames = topten::kGames;

    // The level after `completed`; nullopt after the last level of the last game.
    static std::optional<LevelSelection> Next(LevelSelection completed);
    // Moves the entry's frontier to `selected` when that lies beyond it; it never moves back.
    static void MoveFrontier(UserLanguageUnlockData& entry, LevelSelection selected);
    // The whole advance on the game state: selection, frontier, replay list, save and upload.
    // After the last level of the last game the selection stays and `gameCompletedMsg` shows in
    // the message pop-up.
    static void Run(const std::string& gameCompletedMsg);
};

}  // namespace topten
