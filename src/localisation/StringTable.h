// StringTable: the built-in interface texts (twelve languages and a fall-back), one column per
// language index 0-11; every other index gets the fall-back column.
#pragma once

namespace topten {

struct StringColumn {
    const char* playText;
    const char* packText;
    const char* gameText;
    const char* gameNameText;
    const char* nextText;
    const char* settingsText;
    const char* musicText;
    const char* soundText;
    const char* languagesText;
    const char* storeText;
    const char* coinsText;
    const char* rateText;
    const char* thanksText;
    const char* title1TextData;
    const char* title2TextData;
    const char* collectCoins;
    const char* howToPlay;
    const char* watchAd;
    const char* get2Coins;
    const char* yes;
    const char* no;
    const char* ok;
    const char* shareMsgStr;
    const char* power3Message;
    const char* noCoinsMsg;
    const char* gameCompletedMsg;
    const char* dailyRwCollTitle;
    const char* dailyRwMsg;
    const char* dailyRwLoadingMsg;
    const char* howToPlayMsg;
};

inline constexpr int kLanguageColumns = 12;

const StringColumn& StringColumnFor(int languageIndex);

}  // namespace topten
