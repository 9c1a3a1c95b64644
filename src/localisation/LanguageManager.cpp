// LanguageManager: filling the thirty texts from the string table.
#include "localisation/LanguageManager.h"

#include <utility>

#include "data/GameDataManager.h"
#include "localisation/StringTable.h"

namespace topten {

LanguageManager::~LanguageManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LanguageManager::Start() {
    instance = this;
    UpdateAllStrings();
}

void LanguageManager::UpdateAllStrings() {
    const StringColumn& s = StringColumnFor(GameDataManager::GetCurrentLangageIndex());
    StringUpdate(s.playText, s.title1TextData, s.title2TextData, s.packText, s.gameText,
                 s.gameNameText, s.nextText, s.settingsText, s.musicText, s.soundText,
                 s.languagesText, s.storeText, s.coinsText, s.rateText, s.thanksText,
                 s.collectCoins, s.howToPlay, s.watchAd, s.get2Coins, s.yes, s.no, s.ok,
                 s.shareMsgStr, s.power3Message, s.noCoinsMsg, s.gameCompletedMsg,
                 s.dailyRwCollTitle, s.dailyRwMsg, s.dailyRwLoadingMsg, s.howToPlayMsg);
}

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
