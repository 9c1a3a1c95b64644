// The player record's constructor: a fresh start in every language.
#include "data/User.h"

#include <utility>

#include "data/GameDataManager.h"

namespace topten {

User::User(std::string guestEmail, int walletBalance) {
    currentLanguageIndex = 0;
    emailId = std::move(guestEmail);
    coins = walletBalance;
    userLanguageUnlockDatas.reserve(GameDataManager::languageNames.size());
    for (const std::string& name : GameDataManager::languageNames) {
        UserLanguageUnlockData entry;
        entry.languageName = name;
        userLanguageUnlockDatas.push_back(std::move(entry));
    }
}

}  // namespace topten
