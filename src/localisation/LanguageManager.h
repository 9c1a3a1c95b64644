// LanguageManager: the interface texts of the current language, thirty fields that every screen
// reads when it shows a text. They are empty until the first language is applied and are then
// always one whole column of the built-in string table, replaced as one set.
// It also switches the language: the start-up pass applies the stored one; the first run ever
// picks the device's language; the language pop-up's rows pick one of twelve. Each change stores
// the index, refreshes every screen's texts (and so the keyboard and the question data), the
// language button and the fonts, then saves and uploads the player record.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class GamePlayScreen;
class GameSelectionScreen;
class HomeScreen;
class LevelCompleteScreen;
class LevelSelectionScreen;
class SettingScreen;
class StoreScreen;

class LanguageManager : public Behaviour {
  public:
    static inline LanguageManager* instance = nullptr;
    static constexpr const char* kFirstRunKey = "isFirstRunForLang";
    static constexpr int kFirstRunDone = 10;

    // Scene settings: the screens refreshed on every change, the pop-up and its rows (one per
    // language index), and the language button that shows the current row.
    HomeScreen* homeScreen = nullptr;
    GameSelectionScreen* gameSelectionScreen = nullptr;
    LevelSelectionScreen* levelSelectionScreen = nullptr;
    GamePlayScreen* gamePlayScreen = nullptr;
    LevelCompleteScreen* levelCompleteScreen = nullptr;
    SettingScreen* settingScreen = nullptr;
    StoreScreen* storeScreen = nullptr;
    View* LanguageSwitchPopUp = nullptr;
    std::vector<View*> ticks;
    std::vector<View*> flags;  // each carries a Flag
    std::vector<View*> languageNameTxt;
    View* langBtnFlag = nullptr;
    View* langBtnText = nullptr;

    std::string playText;
    std::string packText;
    std::string gameText;
    std::string gameNameText;
    std::string nextText;
    std::string settingsText;
    std::string musicText;
    std::string soundText;
    std::string languagesText;
    std::string storeText;
    std::string coinsText;
    std::string rateText;
    std::string thanksText;
    std::string title1TextData;
    std::string title2TextData;
    std::string collectCoins;
    std::string howToPlay;
    std::string watchAd;
    std::string get2Coins;
    std::string yes;
    std::string no;
    std::string ok;
    std::string shareMsgStr;
    std::string power3Message;
    std::string noCoinsMsg;
    std::string gameCompletedMsg;
    std::string dailyRwCollTitle;
    std::string dailyRwMsg;
    std::string dailyRwLoadingMsg;
    std::string howToPlayMsg;

    ~LanguageManager() override;

    // Registers the instance, applies the stored language, then, once per installation, the
    // device's language.
    void Start() override;

    void ChangeLanguage(bool isOnStart);
    // Picks language `index` (0-11); the active one changes nothing.
    void OnLanguageBtnClick(int index);
    void OpenLanguageSwtichPopUp();
    void CloseLanguageSwitchPopUp();
    bool IsLanguageSwitchPopUpShown() const;

  private:
    void SetNativeLanguage();
    // Ticks, the button's flag and name: a stored index outside 0-11 shows English's row.
    void ShowTick(int index);
    void ShowLanguageButton(int index);
    void RefreshScreens();

    // The column of the stored language index; any index outside 0-11 takes the fall-back.
    void UpdateAllStrings();
    void StringUpdate(std::string playString, std::string title1String, std::string title2String,
                      std::string packString, std::string gameString, std::string gameNameString,
                      std::string nextString, std::string settingsString, std::string musicString,
                      std::string soundString, std::string languagesString, std::string storeString,
                      std::string coinsString, std::string rateString, std::string thanksString,
                      std::string collect2CoinsString, std::string howToPlayString,
                      std::string watchAdString, std::string get2CoinsString, std::string yesString,
                      std::string noString, std::string okString, std::string shareStr,
                      std::string power3MsgString, std::string noCoinMsgString,
                      std::string gameCompleteMsgString, std::string dailyRwTitleString,
                      std::string dailyRwMsgString, std::string dailyRwLoadingText,
                      std::string howToPlayMsgString);

    int activeTickIndex = 0;
};

}  // namespace topten
