// DailyGiftManager: the wait for an advertisement, the gift, the offer and the final pop-up.
#include "rewards/DailyGiftManager.h"

#include "audio/SoundManager.h"
#include "data/CoinManager.h"
#include "platform/View.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/RewardTexts.h"
#include "rewards/RewardViews.h"

namespace topten {

DailyGiftManager::~DailyGiftManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DailyGiftManager::Start() {
    instance = this;
    SetShown(rewardPopUpForMore, false);
    SetShown(rewardCollectedFinal, false);
}

bool DailyGiftManager::RewardedAdReady() {
    return AdManager_Admob::instance && AdManager_Admob::instance->IsRewardedAdLoaded();
}

void DailyGiftManager::GetRewards() {
    SetLabelText(dailyRewardLoadingText, RewardTexts().dailyRwLoadingMsg);
    StartSequence(CheckRewardStatus());
}

Sequence DailyGiftManager::CheckRewardStatus() {
    SetPressable(yesButton, true);
    SetShown(rewardLoadingPopUp, true);
    double waited = 0;
    while (!RewardedAdReady() && waited < kLongestWait) {
        co_await WaitSeconds(kWaitStep);
        waited += kWaitStep;
    }
    SetShown(rewardLoadingPopUp, false);
    if (RewardedAdReady()) {
        ShowRewrdCollectAndMorePopUp();
    } else {
        ShowRewardCollectedFinalPopUp(true);
    }
}

void DailyGiftManager::GiveGift() {
    if (SoundManager::instance) {
        SoundManager::instance->CoinAwardedSoundPlay();
    }
    CoinManager& coins = *CoinManager::instance;
    coins.SetCoinValue(coins.GetCoinValue() + kGiftCoins);
    const RewardTexts texts;
    SetLabelText(dailyReward1Text, texts.dailyRwCollTitle);
    SetLabelText(dailyReward2Text, texts.dailyRwCollTitle);
    SetLabelText(dailyRewardMsgText, texts.dailyRwMsg);
    coins.UpdateCoinValues();
}

void DailyGiftManager::ShowRewrdCollectAndMorePopUp() {
    GiveGift();
    SetShown(rewardPopUpForMore, true);
    SetShown(collectCoinsBtn, false);
}

void DailyGiftManager::ShowRewardCollectedFinalPopUp(bool isDirectCall) {
    if (isDirectCall) {
        GiveGift();
        SetShown(collectCoinsBtn, false);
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

}  // namespace topten
