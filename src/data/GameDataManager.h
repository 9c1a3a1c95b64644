// GameDataManager: the game's process-wide state (selection, loaded question data, player record,
// language list) and the preference switches it owns. Everything is class-level; the scene calls
// Reset when it is built, before anything else uses the class.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Languages.h"
#include "data/LanguagesActive.h"
#include "data/QuestionsData.h"
#include "data/User.h"

namespace topten {

class Preferences;
struct Device;

class GameDataManager {
  public:
    // The selection: positions in GamePacks, Packs and Levels of questionsData.
    static inline int GameIndex = 0;
    static inline int levelPackIndex = 0;
    static inline int levelNo = 0;

    // nullopt until loaded; replaced whole by a download or a cache read.
    static inline std::optional<QuestionsData> questionsData;
    static inline std::optional<User> user;
    static inline std::optional<std::vector<LanguageDataClass>> languageDataList;

    // Position = language index; the names of the language table (Languages.h).
    static inline const std::array<std::string, kLanguages.size()> languageNames = [] {
        std::array<std::string, kLanguages.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            names[i] = std::string(kLanguages[i].name);
        }
        return names;
    }();

    // Binds the store and the device of the new scene and puts the state back to its start.
    static void Reset(Preferences& preferences, Device& device);

    static int GetCurrentLangageIndex();
    static void SetCurrentLanguageIndex(int languageIndex);

    // The stored switches are inverted: 0 means on, anything else off, so a fresh installation
    // starts with both on. Stored data relies on this encoding.
    static bool isSoundOn();
    static void ToggleSound();
    static bool isMusicOn();
    static void ToggleMusic();

    static bool isFirstTimeLogIn();
    static void UserLoggedIn();

    // Whether the device reports a network; no request is sent, so the database may still fail.
    static bool CheckInternetConnection();

  private:
    static inline Preferences* preferences_ = nullptr;
    static inline Device* device_ = nullptr;
};

}  // namespace topten
