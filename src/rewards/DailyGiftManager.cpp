// DailyGiftManager: the wait for an advertisement, the gift, the offer and the final pop-up.
#include "rewards/DailyGiftManager.h"

#include "audio/SoundManager.h"
#include "data/CoinManager.h"
#include "localisation/LanguageManager.h"
#include "platform/View.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/RewardViews.h"
#include "screens/HomeScreen.h"

namespace topten {

DailyGiftManager::~DailyGiftManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DailyGiftManager::Start() {
    ClaimInstance(instance, this);
    SetShown(rewardPopUpForMore, false);
    SetShown(rewardCollectedFinal, false);
}

void DailyGiftManager::HideCollectCoinsButton() {
    if (HomeScreen::instance) {
        SetShown(HomeScreen::instance->collectCoinsBtn, false);
    }
}

// False also when there is no manager, so the wait then runs its full length and ends with the
// plain gift.
bool DailyGiftManager::RewardedAdReady() {
    return AdManager_Admob::instance && AdManager_Admob::instance->IsRewardedAdLoaded();
}

void DailyGiftManager::GetRewards() {
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(dailyRewardLoadingText, strings->dailyRwLoadingMsg);
    }
    StartSequence(CheckRewardStatus());
}

Sequence DailyGiftManager::CheckRewardStatus() {
    SetPressable(yesButton, true);
    SetShown(rewardLoadingPopUp, true);
    double waited = 0;
    // Tested before the first wait, so an advertisement already loaded costs no delay. Otherwise
    // at most 16 steps of 0.5 s make up the 8 s; waited adds up the steps, not measured time.
    while (!RewardedAdReady() && waited < kLongestWait) {
        co_await WaitSeconds(kWaitStep);
        waited += kWaitStep;
    }
    SetShown(rewardLoadingPopUp, false);
    // Asked again because the loop ends either way; an advertisement that arrived in the last step
    // still leads to the offer.
    if (RewardedAdReady()) {
        ShowRewrdCollectAndMorePopUp();
    } else {
        ShowRewardCollectedFinalPopUp(true);
    }
}

// Needs a registered CoinManager, while the sound and the texts are skipped when their managers
// are absent.
void DailyGiftManager::GiveGift() {
    if (SoundManager::instance) {
        SoundManager::instance->CoinAwardedSoundPlay();
    }
    CoinManager& coins = *CoinManager::instance;
    coins.SetCoinValue(coins.GetCoinValue() + kGiftCoins);
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(dailyReward1Text, strings->dailyRwCollTitle);
        SetLabelText(dailyReward2Text, strings->dailyRwCollTitle);
        SetLabelText(dailyRewardMsgText, strings->dailyRwMsg);
    }
    coins.UpdateCoinValues();
}

// The gift is paid before the offer appears, so declining or leaving the offer does not lose it.
void DailyGiftManager::ShowRewrdCollectAndMorePopUp() {
    GiveGift();
    SetShown(rewardPopUpForMore, true);
    HideCollectCoinsButton();
}

// isDirectCall means that no offer came first, so the gift is still to be paid. After a watched
// advertisement it is false, as paying again would give 6 coins in place of 4.
void DailyGiftManager::ShowRewardCollectedFinalPopUp(bool isDirectCall) {
    if (isDirectCall) {
        GiveGift();
        HideCollectCoinsButton();
    }
    SetShown(rewardCollectedFinal, true);
}

void DailyGiftManager::YesBtnClicked() {
    if (AdManager_Admob::instance) {
        AdManager_Admob::instance->ShowRewardedVideoAd([this] {
            CoinManager::instance->AddCoins(kAdCoins);
            ShowRewardCollectedFinalPopUp(false);
        });
    }
    // The offer closes whether or not an advertisement could be shown; the final pop-up comes only
    // from the reward action.
    SetShown(rewardPopUpForMore, false);
}

void DailyGiftManager::NoBtnClicked() {
    SetShown(rewardPopUpForMore, false);
}

void DailyGiftManager::HideRewardMorePopUpPopUp() {
    SetShown(rewardPopUpForMore, false);
}

void DailyGiftManager::CloseFinalRewardCollectPopUp() {
    SetShown(rewardCollectedFinal, false);
}

namespace {

// Asks the whole hierarchy, so a pop-up under an inactive parent does not count as shown.
bool Shown(const View* popUp) {
    return popUp && popUp->activeInHierarchy();
}

}  // namespace

bool DailyGiftManager::ShowsPopUp() const {
    return Shown(rewardLoadingPopUp) || Shown(rewardCollectedFinal) || Shown(rewardPopUpForMore);
}

bool DailyGiftManager::TakeBack() {
    // Consumes the back action without cancelling the wait, so the gift still follows.
    if (Shown(rewardLoadingPopUp)) {
        return true;
    }
    // One press closes one pop-up, with the final one taken before the offer.
    if (Shown(rewardCollectedFinal)) {
        CloseFinalRewardCollectPopUp();
        return true;
    }
    if (Shown(rewardPopUpForMore)) {
        NoBtnClicked();
        return true;
    }
    return false;
}

}  // namespace topten
