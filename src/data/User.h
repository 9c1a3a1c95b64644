// The player record: the coin balance's copy, the language of the loaded question data, and one
// progress entry per language (position = language index).
#pragma once

#include <string>
#include <vector>

namespace topten {

// Progress in one language. The frontier level (furthest unlocked) is written game, level, pack.
struct UserLanguageUnlockData {
    int currentGamePackIndex = 0;
    int currentLevelIndex = 0;
    int currentPackIndex = 0;
    std::string languageName;
    // Letters revealed on the frontier level, as positions in its pool of closed letters, in the
    // order they opened; emptied when a level is completed.
    std::vector<int> UnlockedLettersIndexList;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("currentGamePackIndex", self.currentGamePackIndex);
        visit("currentLevelIndex", self.currentLevelIndex);
        visit("currentPackIndex", self.currentPackIndex);
        visit("languageName", self.languageName);
        visit("UnlockedLettersIndexList", self.UnlockedLettersIndexList);
    }
    bool operator==(const UserLanguageUnlockData&) const = default;
};

struct User {
    int coins = 0;  // copy of the wallet's balance; the wallet never reads it back
    int currentLanguageIndex = 0;
    std::string emailId;
    std::vector<UserLanguageUnlockData> userLanguageUnlockDatas;

    // A new player: language 0, the guest address, the wallet's balance, and every language at
    // game 0, pack 0, level 0 with no letters revealed.
    User(std::string guestEmail, int walletBalance);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("coins", self.coins);
        visit("currentLanguageIndex", self.currentLanguageIndex);
        visit("emailId", self.emailId);
        visit("userLanguageUnlockDatas", self.userLanguageUnlockDatas);
    }
    bool operator==(const User&) const = default;
};

}  // namespace topten
