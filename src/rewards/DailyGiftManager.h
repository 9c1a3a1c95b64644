// DailyGiftManager: the daily reward behind the home screen's collect-coins button. A loading
// pop-up waits up to 8 s, in half-second steps, for a rewarded advertisement; then the player
// gets 2 coins at once, and with an advertisement ready is offered 2 more for watching it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Sequence.h"

namespace topten {

class View;

class DailyGiftManager : public Behaviour {
  public:
    static constexpr int kGiftCoins = 2;
    static constexpr int kAdCoins = 2;
    static constexpr double kLongestWait = 8.0;
    static constexpr double kWaitStep = 0.5;

    static inline DailyGiftManager* instance = nullptr;

    // Scene settings.
    View* rewardPopUpForMore = nullptr;
    View* rewardCollectedFinal = nullptr;
    View* rewardLoadingPopUp = nullptr;
    View* yesButton = nullptr;
    View* dailyReward1Text = nullptr;
    View* dailyRewardMsgText = nullptr;
    View* dailyReward2Text = nullptr;
    View* dailyRewardLoadingText = nullptr;

    ~DailyGiftManager() override;
    void Start() override;

    void GetRewards();
    Sequence CheckRewardStatus();
    void ShowRewrdCollectAndMorePopUp();
    void YesBtnClicked();
    void NoBtnClicked();
    void HideRewardMorePopUpPopUp();
    void ShowRewardCollectedFinalPopUp(bool isDirectCall);
    void CloseFinalRewardCollectPopUp();
    // The back action over this reward's pop-ups: the final one closes as its button does, the
    // offer as its "No"; while the loading pop-up waits back does nothing. False when none of
    // them is shown.
    bool TakeBack();
    // One of those pop-ups is shown.
    bool ShowsPopUp() const;

  private:
    // The 2 coins of the day and the pop-ups' texts.
    void GiveGift();
    static bool RewardedAdReady();
    // For the rest of the run: the next offer is the home screen's day check.
    static void HideCollectCoinsButton();
};

}  // namespace topten
