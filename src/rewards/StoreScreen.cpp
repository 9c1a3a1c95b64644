// StoreScreen: the stored moment of the next offer, the countdown and the offer's press.
#include "rewards/StoreScreen.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "data/CoinManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/RewardViews.h"

namespace topten {

// Runs the store's rewarded offer from one stored moment. UpdateTime refreshes the button twice a
// second through GetTime, which reads the preference and leaves its result in remaining_ and the
// two countdown fields. A press measures the time again before showing the advertisement, whose
// callback adds the coins and calls SetTime to start the next cool-down.
StoreScreen::~StoreScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StoreScreen::Start() {
    ClaimInstance(instance, this);
    OnLanguageChangeEvent();
    StartSequence(UpdateTime());
}

void StoreScreen::CheckTimer() {
    StartSequence(UpdateTime());
}

// Besides returning the moment, this refreshes remaining_ and the countdown fields and may rewrite
// the preference; callers here use remaining_ rather than the result. With no preference stored,
// the default is the earliest moment, so the offer is available.
LocalDateTime StoreScreen::GetTime() {
    const std::string stored =
        engine().prefs().GetString(kNextWatchTimeKey, LocalDateTime::Earliest().ToString());
    std::optional<LocalDateTime> moment = LocalDateTime::Parse(stored);
    if (!moment) {
        // Left as it is until the next reward replaces it; the offer stays available meanwhile.
        if (!unreadableLogged_) {
            // GetTime runs on every refresh, so without this flag the same error would be logged
            // twice a second.
            unreadableLogged_ = true;
            engine().log().Error(
                "NextWatchTime cannot be read, the store's offer is available: \"" +
                stored.substr(0, 64) + "\"");
        }
        moment = LocalDateTime::Earliest();
    }
    remaining_ = engine().wallClock().SecondsUntil(*moment);
    const std::int64_t coolDown = std::int64_t{timeIntervalForRewardAd} * 60;
    if (remaining_ > static_cast<double>(coolDown)) {
        moment = engine().wallClock().Now().AddSeconds(coolDown);
        engine().prefs().SetString(kNextWatchTimeKey, moment->ToString());
        engine().log().Plain(
            "NextWatchTime was more than one cool-down away (the clock was set "
            "back), now " +
            moment->ToString());
        // Measured again because the countdown below must match the moment just stored, not the
        // distant one.
        remaining_ = engine().wallClock().SecondsUntil(*moment);
    }
    // Components of the remainder truncated toward zero; hours and days are dropped.
    const auto whole = static_cast<std::int64_t>(std::trunc(remaining_));
    // With 1799.6 seconds left, whole is 1799, which gives 29 minutes and 59 seconds. A past
    // moment gives zero or negative parts, which UpdateTime does not show.
    minutesBeforeNextAd = static_cast<int>(whole / 60 % 60);
    secBeforeNextAd = static_cast<int>(whole % 60);
    return *moment;
}

void StoreScreen::SetTime() {
    const LocalDateTime next =
        engine().wallClock().Now().AddSeconds(std::int64_t{timeIntervalForRewardAd} * 60);
    engine().prefs().SetString(kNextWatchTimeKey, next.ToString());
}

Sequence StoreScreen::UpdateTime() {
    while (true) {
        GetTime();
        if (remaining_ <= 0) {
            SetPressable(timerBtn, true);
            SetLabelText(playText, "Play");
        } else {
            SetLabelText(playText, std::to_string(minutesBeforeNextAd) + ":" +
                                       std::to_string(secBeforeNextAd));
            SetPressable(timerBtn, false);
        }
        // The loop has no exit of its own; this wait hands control back between refreshes.
        co_await WaitSeconds(kRefreshSeconds);
    }
}

void StoreScreen::ShowRwAdFromStore() {
    AdManager_Admob* ads = AdManager_Admob::instance;
    if (!ads || !ads->IsRewardedAdLoaded()) {
        return;
    }
    // The last refresh may be half a second old, so the time is measured afresh before deciding.
    GetTime();
    if (remaining_ < 0) {
        ads->ShowRewardedVideoAd([this] {
            CoinManager::instance->AddCoins(kRewardCoins);
            SetTime();
        });
    }
}

void StoreScreen::OnLanguageChangeEvent() {
    const LanguageManager* strings = LanguageManager::instance;
    if (!strings) {
        return;
    }
    SetLabelText(storeText, strings->storeText);
    SetLabelText(playText, strings->playText);
    SetLabelText(watchAdText, strings->watchAd);
    SetLabelText(get2CoinsText, strings->get2Coins);
}

}  // namespace topten
