// LevelAdvance: moving the selection and the frontier on after a completed level.
#include "gameplay/LevelAdvance.h"

#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "data/PlayerRecord.h"
#include "screens/MessagePopUp.h"

namespace topten {

// Works out the level after a completed one and carries the selection shared in GameDataManager,
// the user's frontier and the replay list along. Run calls Next, writes the selection back, and
// only then hands it to MoveFrontier, so the frontier is compared with the new level. Indices
// count from 0 and carry like digits: with ten levels to a pack, level 9 of pack 3 leads to level
// 0 of pack 4.
std::optional<LevelSelection> LevelAdvance::Next(LevelSelection completed) {
    if (completed.level < kLevelsPerPack - 1) {
        return LevelSelection{completed.game, completed.pack, completed.level + 1};
    }
    if (completed.pack < kPacksPerGame - 1) {
        return LevelSelection{completed.game, completed.pack + 1, 0};
    }
    if (completed.game < kGames - 1) {
        return LevelSelection{completed.game + 1, 0, 0};
    }
    return std::nullopt;
}

// Compares game, then pack, then level; a higher part that grows overwrites the lower ones even if
// they shrink. Frontier 0/3/9 with selection 0/4/0 becomes 0/4/0, while selection 0/2/5 changes
// nothing.
void LevelAdvance::MoveFrontier(UserLanguageUnlockData& entry, LevelSelection selected) {
    if (selected.game > entry.currentGamePackIndex) {
        entry.currentGamePackIndex = selected.game;
        entry.currentPackIndex = selected.pack;
        entry.currentLevelIndex = selected.level;
    } else if (selected.game == entry.currentGamePackIndex &&
               selected.pack > entry.currentPackIndex) {
        entry.currentPackIndex = selected.pack;
        entry.currentLevelIndex = selected.level;
    } else if (selected.game == entry.currentGamePackIndex &&
               selected.pack == entry.currentPackIndex &&
               selected.level > entry.currentLevelIndex) {
        entry.currentLevelIndex = selected.level;
    }
}

void LevelAdvance::Run(const std::string& gameCompletedMsg) {
    const LevelSelection completed{GameDataManager::GameIndex, GameDataManager::levelPackIndex,
                                   GameDataManager::levelNo};
    if (std::optional<LevelSelection> next = Next(completed)) {
        GameDataManager::GameIndex = next->game;
        GameDataManager::levelPackIndex = next->pack;
        GameDataManager::levelNo = next->level;
    } else if (MessagePopUp::instance) {
        MessagePopUp::instance->ShowMessage(gameCompletedMsg);
    }
    // Without a user the selection has still moved on, but no frontier is touched and nothing is
    // saved or uploaded.
    if (!GameDataManager::user) {
        return;
    }
    UserLanguageUnlockData& entry = CurrentProgressEntry(*GameDataManager::user);
    MoveFrontier(entry, {GameDataManager::GameIndex, GameDataManager::levelPackIndex,
                         GameDataManager::levelNo});
    entry.UnlockedLettersIndexList.clear();
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->SaveOfflineUserData();
    }
    if (FirebaseManager::instance) {
        FirebaseManager::instance->UpdatePlayerData();
    }
}

}  // namespace topten
