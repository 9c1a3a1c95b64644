// LanguageManager: filling the thirty texts from the string table, and the language switch.
#include "localisation/LanguageManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "data/Languages.h"
#include "data/OfflineDataManager.h"
#include "localisation/FontManager.h"
#include "localisation/StringTable.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "rewards/StoreScreen.h"
#include "screens/GamePlayScreen.h"
#include "screens/GameSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/SettingScreen.h"

namespace topten {

namespace {

// Keeps the game's texts in the chosen language and carries a change of language through to
// everything that shows it. Start loads the stored language and, on the very first run only, goes
// on to the device's language. That choice and a press on a language button both pass through
// OnLanguageBtnClick into ChangeLanguage. There the order matters: the index is stored first,
// because the texts and the fonts are chosen by the stored value, and the texts are filled before
// the screens are told.
struct NativeLanguage {
    std::string_view systemLanguage;
    int languageIndex;
};

// Danish, Polish and Turkish devices are not listed: they start in English like any other.
constexpr std::array<NativeLanguage, 8> kNativeLanguages{{
    {"Dutch", 11},
    {"French", 2},
    {"German", 3},
    {"Italian", 10},
    {"Portuguese", 9},
    {"Russian", 4},
    {"Spanish", 5},
    {"Swedish", 6},
}};

// The name must match exactly, upper and lower case included: "German" gives 3, "german" and
// "Turkish" give 0.
int NativeLanguageIndex(std::string_view systemLanguage) {
    for (const NativeLanguage& entry : kNativeLanguages) {
        if (entry.systemLanguage == systemLanguage) {
            return entry.languageIndex;
        }
    }
    return 0;
}

}  // namespace

// Leaves the pointer alone if another manager has registered since.
LanguageManager::~LanguageManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

// The stored language is loaded before the first-run step, because OnLanguageBtnClick compares
// with the activeTickIndex set there. On a German device with 0 stored, 3 differs from 0 and the
// full switch runs; on an English one nothing more happens.
void LanguageManager::Start() {
    ClaimInstance(instance, this);
    ChangeLanguage(true);
    Preferences& prefs = engine().prefs();
    // On later runs the stored choice stands, even if the device's language has changed.
    if (prefs.GetInt(kFirstRunKey, 0) == kFirstRunDone) {
        return;
    }
    prefs.SetInt(kFirstRunKey, kFirstRunDone);
    SetNativeLanguage();
}

void LanguageManager::SetNativeLanguage() {
    OnLanguageBtnClick(NativeLanguageIndex(engine().device().systemLanguage));
}

void LanguageManager::OnLanguageBtnClick(int index) {
    // Choosing the current language again costs no refresh, save or upload.
    if (index == activeTickIndex) {
        return;
    }
    // Must come before ChangeLanguage(false), which stores this field as the new language.
    activeTickIndex = index;
    ShowTick(index);
    ChangeLanguage(false);
}

// With true the stored index sets the tick; with false the tick's index is stored. Both ways then
// refresh everything that depends on the language.
void LanguageManager::ChangeLanguage(bool isOnStart) {
    if (isOnStart) {
        activeTickIndex = GameDataManager::GetCurrentLangageIndex();
        ShowTick(activeTickIndex);
    } else {
        GameDataManager::SetCurrentLanguageIndex(activeTickIndex);
    }
    // Before RefreshScreens, so that the screens find the new texts when they are told.
    UpdateAllStrings();
    RefreshScreens();
    ShowLanguageButton(GameDataManager::GetCurrentLangageIndex());
    if (FontManager::instance) {
        FontManager::instance->UpdateFonts();
    }
    // At the start the language was only read, so there is nothing to save or upload.
    if (isOnStart) {
        return;
    }
    if (OfflineDataManager::instance) {
        OfflineDataManager::instance->SaveOfflineUserData();
    }
    if (FirebaseManager::instance) {
        FirebaseManager::instance->UpdatePlayerData();
    }
}

// Screens that are not set are skipped.
void LanguageManager::RefreshScreens() {
    if (homeScreen) {
        homeScreen->OnLanguageChangeEvent();
    }
    if (gameSelectionScreen) {
        gameSelectionScreen->OnLanguageChangeEvent();
    }
    if (levelSelectionScreen) {
        levelSelectionScreen->OnLanguageChangeEvent();
    }
    if (gamePlayScreen) {
        gamePlayScreen->OnLanguageChangeEvent();
    }
    if (levelCompleteScreen) {
        levelCompleteScreen->OnLanguageChangeEvent();
    }
    if (settingScreen) {
        settingScreen->OnLanguageChangeEvent();
    }
    if (storeScreen) {
        storeScreen->OnLanguageChangeEvent();
    }
}

void LanguageManager::ShowTick(int index) {
    // The tick and the language button both use KnownLanguageIndex, so they agree on the row even
    // for an odd stored index.
    const auto shown = static_cast<int>(KnownLanguageIndex(index));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SetShown(ticks[i], static_cast<int>(i) == shown);
    }
}

void LanguageManager::ShowLanguageButton(int index) {
    const std::size_t row = KnownLanguageIndex(index);
    // The button copies its flag and name from the row of the language list. If a part is missing
    // there, the button keeps what it showed before.
    if (langBtnFlag && row < flags.size() && flags[row]) {
        langBtnFlag->flag = flags[row]->flag;
    }
    if (langBtnText && langBtnText->text && row < languageNameTxt.size() && languageNameTxt[row] &&
        languageNameTxt[row]->text) {
        langBtnText->text->text = languageNameTxt[row]->text->text;
    }
}

void LanguageManager::OpenLanguageSwtichPopUp() {
    SetShown(LanguageSwitchPopUp, true);
}

void LanguageManager::CloseLanguageSwitchPopUp() {
    SetShown(LanguageSwitchPopUp, false);
}

bool LanguageManager::IsLanguageSwitchPopUpShown() const {
    return LanguageSwitchPopUp && LanguageSwitchPopUp->activeInHierarchy();
}

// The thirty texts are matched by position alone. They share one type in StringUpdate, so two
// swapped arguments would compile and show up only as wrong texts on screen. A new text needs its
// place in this call, in the parameter list and in the assignments.
void LanguageManager::UpdateAllStrings() {
    const StringColumn& s = StringColumnFor(GameDataManager::GetCurrentLangageIndex());
    StringUpdate(s.playText, s.title1TextData, s.title2TextData, s.packText, s.gameText,
                 s.gameNameText, s.nextText, s.settingsText, s.musicText, s.soundText,
                 s.languagesText, s.storeText, s.coinsText, s.rateText, s.thanksText,
                 s.collectCoins, s.howToPlay, s.watchAd, s.get2Coins, s.yes, s.no, s.ok,
                 s.shareMsgStr, s.power3Message, s.noCoinsMsg, s.gameCompletedMsg,
                 s.dailyRwCollTitle, s.dailyRwMsg, s.dailyRwLoadingMsg, s.howToPlayMsg);
}

// Each parameter is a string of its own, so moving it into the field leaves the string table
// untouched.
void LanguageManager::StringUpdate(
    std::string playString, std::string title1String, std::string title2String,
    std::string packString, std::string gameString, std::string gameNameString,
    std::string nextString, std::string settingsString, std::string musicString,
    std::string soundString, std::string languagesString, std::string storeString,
    std::string coinsString, std::string rateString, std::string thanksString,
    std::string collect2CoinsString, std::string howToPlayString, std::string watchAdString,
    std::string get2CoinsString, std::string yesString, std::string noString, std::string okString,
    std::string shareStr, std::string power3MsgString, std::string noCoinMsgString,
    std::string gameCompleteMsgString, std::string dailyRwTitleString, std::string dailyRwMsgString,
    std::string dailyRwLoadingText, std::string howToPlayMsgString) {
    playText = std::move(playString);
    title1TextData = std::move(title1String);
    title2TextData = std::move(title2String);
    packText = std::move(packString);
    gameText = std::move(gameString);
    gameNameText = std::move(gameNameString);
    nextText = std::move(nextString);
    settingsText = std::move(settingsString);
    musicText = std::move(musicString);
    soundText = std::move(soundString);
    languagesText = std::move(languagesString);
    storeText = std::move(storeString);
    coinsText = std::move(coinsString);
    rateText = std::move(rateString);
    thanksText = std::move(thanksString);
    collectCoins = std::move(collect2CoinsString);
    howToPlay = std::move(howToPlayString);
    watchAd = std::move(watchAdString);
    get2Coins = std::move(get2CoinsString);
    yes = std::move(yesString);
    no = std::move(noString);
    ok = std::move(okString);
    shareMsgStr = std::move(shareStr);
    power3Message = std::move(power3MsgString);
    noCoinsMsg = std::move(noCoinMsgString);
    gameCompletedMsg = std::move(gameCompleteMsgString);
    dailyRwCollTitle = std::move(dailyRwTitleString);
    dailyRwMsg = std::move(dailyRwMsgString);
    dailyRwLoadingMsg = std::move(dailyRwLoadingText);
    howToPlayMsg = std::move(howToPlayMsgString);
}

}  // namespace topten
