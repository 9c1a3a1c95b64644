// GameDataManager: the preference switches and the reachability check.
#include "data/GameDataManager.h"

#include "platform/Device.h"
#include "platform/Preferences.h"

namespace topten {

namespace {

// Puts the class-level game state back to its start and answers queries about stored settings and
// the network through the two objects that Reset binds. Reset has to run first, because both
// pointers start as null and the other methods use them directly. Settings are read from the store
// at each call.
constexpr const char* kCurrentLanguageIndexKey = "CurrentLanguageIndex";
constexpr const char* kSoundKey = "isSoundOn";
constexpr const char* kMusicKey = "isMusicOn";
constexpr const char* kLoggedInKey = "isLoggeIn";

}  // namespace

void GameDataManager::Reset(Preferences& preferences, Device& device) {
    // Only the addresses are kept, so both objects must live until the next Reset.
    preferences_ = &preferences;
    device_ = &device;
    GameIndex = 0;
    levelPackIndex = 0;
    levelNo = 0;
    questionsData.reset();
    user.reset();
    languageDataList.reset();
}

int GameDataManager::GetCurrentLangageIndex() {
    return preferences_->GetInt(kCurrentLanguageIndexKey, 0);
}

void GameDataManager::SetCurrentLanguageIndex(int languageIndex) {
    preferences_->SetInt(kCurrentLanguageIndexKey, languageIndex);
}

bool GameDataManager::isSoundOn() {
    return preferences_->GetInt(kSoundKey, 0) == 0;
}

void GameDataManager::ToggleSound() {
    // On a fresh store the first toggle reads 0 (on) and writes 1; the next reads 1 (off) and
    // writes 0.
    preferences_->SetInt(kSoundKey, isSoundOn() ? 1 : 0);
}

bool GameDataManager::isMusicOn() {
    return preferences_->GetInt(kMusicKey, 0) == 0;
}

void GameDataManager::ToggleMusic() {
    preferences_->SetInt(kMusicKey, isMusicOn() ? 1 : 0);
}

bool GameDataManager::isFirstTimeLogIn() {
    return preferences_->GetInt(kLoggedInKey, 0) == 0;
}

void GameDataManager::UserLoggedIn() {
    preferences_->SetInt(kLoggedInKey, 1);
}

bool GameDataManager::CheckInternetConnection() {
    return device_->reachability != Reachability::NotReachable;
}

}  // namespace topten
