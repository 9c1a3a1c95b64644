// AdManager_Admob: initialisation, the two full-screen kinds with their events, the banner.
#include "rewards/AdManager_Admob.h"

#include <utility>

#include "platform/Engine.h"
#include "rewards/GDPRScript.h"

namespace topten {

namespace {

// The log's name of a full-screen kind, as its load messages and events spell it.
struct KindTexts {
    const char* loadFailed;
    const char* loaded;
    const char* events;  // prefix of the event messages
};

// Any kind other than Interstitial gets the rewarded texts.
KindTexts TextsOf(AdType adType) {
    if (adType == AdType::Interstitial) {
        return {"interstitial ad failed to load an ad with error : ",
                "Interstitial ad loaded with response : ", "Interstitial ad"};
    }
    return {"Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
            "Rewarded ad"};
}

// The events that are only logged: "<prefix> paid 1000 USD.", "<prefix> was clicked.", ...
void LogEvents(AdEvents& events, const std::string& prefix, Log& log) {
    // The handlers outlive this call, so they hold their own copy of the prefix; the log is held
    // by reference and must outlive the events.
    events.OnAdPaid = [&log, prefix](const AdValue& value) {
        log.Plain(prefix + " paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    };
    auto plain = [&log, prefix](const char* what) {
        return [&log, text = prefix + what] { log.Plain(text); };
    };
    events.OnAdImpressionRecorded = plain(" recorded an impression.");
    events.OnAdClicked = plain(" was clicked.");
    events.OnAdFullScreenContentOpened = plain(" full screen content opened.");
    events.OnAdFullScreenContentClosed = plain(" full screen content closed.");
}

}  // namespace

// Only the registered manager clears the pointer; a duplicate that Awake turned away must leave
// the first one registered.
AdManager_Admob::~AdManager_Admob() {
    if (instance == this) {
        instance = nullptr;
    }
}

// May be null; InitializeAds, LoadFullScreenAd and LoadBannerAd test it before use.
Advertising* AdManager_Admob::Sdk() const {
    return engine().advertising();
}

void AdManager_Admob::Awake() {
    // A destroyed view keeps its memory until the end of the frame, so instance can still point to
    // a manager on its way out; that one does not block its successor.
    if (instance && instance != this && !instance->view().destroyed()) {
        view().Destroy();
        return;
    }
    // One scene lives for the whole process, so the manager's view outlives every screen.
    ClaimInstance(instance, this);
    InitializeAds();
}

void AdManager_Admob::InitializeAds() {
    // IsInit turns true only in OnInitializationComplete, so loads and shows asked for before then
    // return without effect.
    if (IsInit || !Sdk()) {
        return;
    }
    _gameId = engine().device().platform == PlatformKind::IPhone ? _iOSGameId : _androidGameId;
    Sdk()->Initialize(lifetime_.Guard(
        [this](const InitializationStatus& status) { OnInitializationComplete(status); }));
}

void AdManager_Admob::OnInitializationComplete(const InitializationStatus&) {
    engine().log().Plain("Admob Ads initialization complete.");
    // Must come before the two loads: LoadFullScreenAd returns at once while IsInit is false, and
    // both slots would stay empty until a show asked again.
    IsInit = true;
    LoadInterstitialAd();
    LoadRewardedVideoAd();
}

std::string AdManager_Admob::getAdID(AdType adType) const {
    const AdID* id = adType == AdType::Banner         ? &_bannerID
                     : adType == AdType::Interstitial ? &_interstitialID
                     : adType == AdType::Rewarded     ? &_rewardedVideoID
                                                      : nullptr;
    if (!id) {
        return {};
    }
    // A phone gets its own platform's identifier even when that is empty, which makes
    // LoadFullScreenAd give up with a log line. Desktop prefers the Android one and falls back to
    // the iOS one.
    switch (engine().device().platform) {
        case PlatformKind::IPhone:
            return id->IOS_ID;
        case PlatformKind::Android:
            return id->Android_ID;
        case PlatformKind::Desktop:
            return id->Android_ID.empty() ? id->IOS_ID : id->Android_ID;
    }
    return {};
}

// Returns the member itself so that callers can empty or replace it. Any kind but Interstitial
// maps to rewardedAd, so a banner must not be passed here.
std::shared_ptr<FullScreenAd>& AdManager_Admob::Slot(AdType adType) {
    return adType == AdType::Interstitial ? interstitial : rewardedAd;
}

void AdManager_Admob::LoadFullScreenAd(AdType adType) {
    if (!IsInit || !Sdk()) {
        return;
    }
    const std::string adUnitId = getAdID(adType);
    if (adUnitId.empty()) {
        engine().log().Plain("Ads Not supported on this platform");
        return;
    }
    // The slot is emptied before the old advertisement is destroyed, so it does not hold a dead
    // one; until the new load succeeds the kind counts as not loaded.
    if (Slot(adType)) {
        std::exchange(Slot(adType), nullptr)->Destroy();
    }
    auto done = lifetime_.Guard(
        [this, adType](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
            const KindTexts texts = TextsOf(adType);
            // An advertisement that arrives together with an error counts as a failure. The slot
            // stays as it is and no retry starts here; the next show call that finds nothing ready
            // requests another load.
            if (!ad || error) {
                engine().log().Error(texts.loadFailed + (error ? error->message : std::string()));
                return;
            }
            engine().log().Plain(texts.loaded + ad->GetResponseInfo());
            // Stored before the handlers are registered, because ad is empty after the move and
            // they must go on the held object.
            Slot(adType) = std::move(ad);
            if (adType == AdType::Interstitial) {
                RegisternterstitialEventHandlers(*Slot(adType));
            } else {
                RegisterRewardedEventHandlers(*Slot(adType));
            }
        });
    if (adType == AdType::Interstitial) {
        Sdk()->LoadInterstitial(adUnitId, AdRequest{}, std::move(done));
    } else {
        Sdk()->LoadRewarded(adUnitId, AdRequest{}, std::move(done));
    }
}

void AdManager_Admob::LoadInterstitialAd() {
    LoadFullScreenAd(AdType::Interstitial);
}

void AdManager_Admob::LoadRewardedVideoAd() {
    LoadFullScreenAd(AdType::Rewarded);
}

// A held advertisement may still refuse to be shown; the show methods then request a replacement,
// and the load discards the held one.
bool AdManager_Admob::CanShowNow(const std::shared_ptr<FullScreenAd>& slot) const {
    return IsInit && slot && slot->CanShowAd();
}

bool AdManager_Admob::IsInterstitialAdLoaded() const {
    return CanShowNow(interstitial);
}

bool AdManager_Admob::IsRewardedAdLoaded() const {
    return CanShowNow(rewardedAd);
}

bool AdManager_Admob::ConsentFormOnScreen() const {
    if (GDPRScript::instance && GDPRScript::instance->IsFormShown()) {
        engine().log().Plain("No advertisement while the consent form is shown");
        return true;
    }
    return false;
}

void AdManager_Admob::ShowInterstitialAd() {
    if (!IsInit || ConsentFormOnScreen()) {
        return;
    }
    // With nothing ready this call only requests a load. The advertisement does not appear by
    // itself once loaded; the caller has to ask again.
    if (IsInterstitialAdLoaded()) {
        // Set before Show, because the close and failure handlers clear it: if one ran inside
        // Show, setting the flag afterwards would leave it stuck at true.
        fullScreenAdOnScreen_ = true;
        interstitial->Show({});
    } else {
        LoadInterstitialAd();
    }
}

void AdManager_Admob::ShowRewardedVideoAd(std::function<void()> onRewarded) {
    if (!IsInit || ConsentFormOnScreen()) {
        return;
    }
    // Here onRewarded is dropped, not kept for the advertisement being loaded.
    if (!IsRewardedAdLoaded()) {
        LoadRewardedVideoAd();
        return;
    }
    // The SDK may report one reward twice (and copies its callback); the player earns it once.
    auto given = std::make_shared<bool>(false);
    fullScreenAdOnScreen_ = true;
    // Copies of the callback share one flag through the pointer; a plain captured bool would be
    // copied with each. The first report finds false, sets it and runs the action, the second
    // finds true and does nothing. It is set before the action runs, so a report arriving during
    // the action is ignored too. Each show has its own flag.
    rewardedAd->Show(lifetime_.Guard([action = std::move(onRewarded), given](const AdReward&) {
        if (!*given && action) {
            *given = true;
            action();
        }
    }));
}

void AdManager_Admob::RegisternterstitialEventHandlers(FullScreenAd& ad) {
    RegisterFullScreenEvents(ad, AdType::Interstitial);
}

void AdManager_Admob::RegisterRewardedEventHandlers(FullScreenAd& ad) {
    RegisterFullScreenEvents(ad, AdType::Rewarded);
}

void AdManager_Admob::RegisterFullScreenEvents(FullScreenAd& ad, AdType adType) {
    const std::string prefix = TextsOf(adType).events;
    // Must come first: it also installs a close handler that only logs, which the one below
    // replaces. In the other order a close would neither clear the flag nor load the next
    // advertisement.
    LogEvents(ad.events, prefix, engine().log());
    // After a close or a failure to open, the next advertisement of the kind is requested.
    ad.events.OnAdFullScreenContentClosed = lifetime_.Guard([this, prefix, adType] {
        engine().log().Plain(prefix + " full screen content closed.");
        fullScreenAdOnScreen_ = false;
        LoadFullScreenAd(adType);
    });
    ad.events.OnAdFullScreenContentFailed =
        lifetime_.Guard([this, prefix, adType](const AdError& error) {
            engine().log().Error(
                prefix + " failed to open full screen content with error : " + error.message);
            fullScreenAdOnScreen_ = false;
            LoadFullScreenAd(adType);
        });
}

void AdManager_Admob::LoadBannerAd() {
    if (!IsInit || !Sdk()) {
        return;
    }
    // An earlier banner view is simply no longer referenced.
    bannerView = Sdk()->CreateBanner(getAdID(AdType::Banner), AdSize::SmartBanner, _bannerPosition);
    if (!bannerView) {
        return;
    }
    bannerView->OnBannerAdLoaded = lifetime_.Guard([this] {
        engine().log().Plain("Banner view loaded an ad with response : " +
                             bannerView->GetResponseInfo());
    });
    bannerView->OnBannerAdLoadFailed = lifetime_.Guard([this](const AdError& error) {
        LoadBannerAd();
        engine().log().Error("Banner view failed to load an ad with error : " + error.message);
    });
    // The handlers are in place before LoadAd, so events raised during the request are logged too.
    LogEvents(bannerView->events, "Banner view", engine().log());
    bannerView->LoadAd(AdRequest{});
}

void AdManager_Admob::HandleOnBannerAdLoaded() {
    engine().log().Plain("Banner loaded");
    ShowBannerAd();
}

void AdManager_Admob::ShowBannerAd() {
    if (IsInit && bannerView) {
        bannerView->Show();
    }
}

// Hiding destroys the banner, so ShowBannerAd does nothing afterwards until LoadBannerAd has
// created a new one.
void AdManager_Admob::HideBannerAd() {
    if (IsInit && bannerView) {
        std::exchange(bannerView, nullptr)->Destroy();
    }
}

}  // namespace topten
