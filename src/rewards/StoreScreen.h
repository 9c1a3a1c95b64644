// StoreScreen: the store overlay's offer of 2 coins for a rewarded advertisement. After each
// reward the offer rests for `timeIntervalForRewardAd` minutes; the moment it is available
// again is the preference "NextWatchTime", so the cool-down survives restarts and follows the
// device clock (setting it back never makes a wait longer than one cool-down). While the store is
// shown its offer button counts down ("29:59", "0:4") and is disabled, and reads "Play" once the
// time has come.
#pragma once

#include "platform/Clock.h"
#include "platform/Sequence.h"
#include "screens/ScreenScript.h"

namespace topten {

class View;

class StoreScreen : public ScreenScript {
  public:
    static constexpr int kRewardCoins = 2;
    static constexpr double kRefreshSeconds = 0.5;
    static constexpr const char* kNextWatchTimeKey = "NextWatchTime";

    static inline StoreScreen* instance = nullptr;

    // Scene settings.
    View* storeText = nullptr;
    View* playText = nullptr;
    View* watchAdText = nullptr;
    View* get2CoinsText = nullptr;
    View* timerBtn = nullptr;
    int minutesBeforeNextAd = 0;
    int secBeforeNextAd = 0;
    int timeIntervalForRewardAd = 30;

    ~StoreScreen() override;
    void Start() override;

    void CheckTimer();
    Sequence UpdateTime();
    // The stored moment; a text that does not read back counts as long past (logged once). A
    // moment further off than one cool-down (the clock was set back) is brought in to now plus
    // one cool-down and stored so, so the offer never rests longer than that.
    LocalDateTime GetTime();
    void SetTime();
    void ShowRwAdFromStore();
    void OnLanguageChangeEvent();

  private:
    // Seconds from now to the stored moment, as GetTime last computed it.
    double remaining_ = 0;
    bool unreadableLogged_ = false;
};

}  // namespace topten
