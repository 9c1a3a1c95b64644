// RewardTexts: the interface strings the daily reward and the store show, in English until the
// language manager supplies the current language's.
#pragma once

#include <string>

namespace topten {

struct RewardTexts {
    std::string dailyRwLoadingMsg = "Loading Daily Reward";
    std::string dailyRwCollTitle = "Daily Reward Collected";
    std::string dailyRwMsg = "Would you like to collect 2 more coins by watching an Ad ?";
    std::string storeText = "Store";
    std::string playText = "Play";
    std::string watchAd = "Watch Ad";
    std::string get2Coins = "Get 2 Coins";
};

}  // namespace topten
