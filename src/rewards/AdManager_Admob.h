// AdManager_Admob: the game's one gateway to the advertising SDK. Initialises it once, keeps one
// interstitial and one rewarded advertisement loaded, shows them when asked and loads a fresh one
// after each has closed or failed to open; also a banner facility that no screen uses yet.
// Advertisements are never shown while the consent form is on screen. A rewarded show runs its
// reward action at most once, however often the SDK reports the reward.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Advertising.h"
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "rewards/AdTypes.h"

namespace topten {

class AdManager_Admob : public Behaviour {
  public:
    static inline AdManager_Admob* instance = nullptr;

    std::shared_ptr<FullScreenAd> interstitial;
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<FullScreenAd> rewardedAd;
    bool IsInit = false;
    // Scene settings: the ad network's identifiers.
    std::string _androidGameId;
    std::string _iOSGameId;
    std::string _gameId;
    AdID _bannerID;
    AdID _interstitialID;
    AdID _rewardedVideoID;
    AdPosition _bannerPosition = AdPosition::Bottom;

    ~AdManager_Admob() override;

    // The creation step, run by the scene as soon as it has added the manager: registers the
    // first manager and initialises; a later one removes its own view.
    void Awake();
    void InitializeAds();
    void OnInitializationComplete(const InitializationStatus& status);

    void LoadInterstitialAd();
    bool IsInterstitialAdLoaded() const;
    void ShowInterstitialAd();

    void LoadRewardedVideoAd();
    bool IsRewardedAdLoaded() const;
    // `onRewarded` runs once the user has earned the reward, at most once for this call.
    void ShowRewardedVideoAd(std::function<void()> onRewarded);

    void LoadBannerAd();
    void HandleOnBannerAdLoaded();
    void ShowBannerAd();
    void HideBannerAd();
    // From a show until the advertisement closes or fails to open: the advertisement, not the
    // game, takes the back key meanwhile.
    bool IsFullScreenAdOnScreen() const { return fullScreenAdOnScreen_; }

  private:
    std::string getAdID(AdType adType) const;
    void RegisternterstitialEventHandlers(FullScreenAd& ad);
    void RegisterRewardedEventHandlers(FullScreenAd& ad);
    void RegisterFullScreenEvents(FullScreenAd& ad, AdType adType);
    // The held advertisement of a full-screen kind, and its load.
    std::shared_ptr<FullScreenAd>& Slot(AdType adType);
    void LoadFullScreenAd(AdType adType);
    bool CanShowNow(const std::shared_ptr<FullScreenAd>& slot) const;
    bool ConsentFormOnScreen() const;
    Advertising* Sdk() const;

    bool fullScreenAdOnScreen_ = false;
    LifetimeToken lifetime_;
};

}  // namespace topten
