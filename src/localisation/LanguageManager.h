// LanguageManager: the interface texts of the current language, thirty fields that every screen
// reads when it shows a text. They are empty until the first language is applied and are then
// always one whole column of the built-in string table, replaced as one set.
#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace topten {

class LanguageManager : public Behaviour {
  public:
    static inline LanguageManager* instance = nullptr;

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

    // Registers the instance and fills the texts of the stored language.
    void Start() override;

  private:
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
};

}  // namespace topten
