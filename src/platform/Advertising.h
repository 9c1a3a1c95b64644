// Advertising: what the game asks of the advertising SDK, kept as narrow as the ad manager needs.
//   Advertising   - the SDK: initialise once, load interstitial and rewarded advertisements,
//                   create banner views; Poll() runs in the frame loop (Engine::Frame step 3)
//   FullScreenAd  - a loaded interstitial or rewarded advertisement: CanShowAd, Show, Destroy,
//                   and its events
//   BannerView    - a banner: load, show, hide, destroy, and its events
// Every callback and event arrives on the main thread, inside a frame. Advertisement objects are
// shared: the SDK keeps the one on screen alive while it raises its events, so a handler may
// drop its own reference (the ad manager destroys and reloads from the closed event).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace topten {

struct AdError {
    int code = 0;
    std::string message;
};

// What the ad network says it earned for an impression.
struct AdValue {
    std::int64_t value = 0;  // in micros of the currency
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdRequest {};  // no targeting: the game sends empty requests
struct InitializationStatus {};

enum class AdPosition { Top, Bottom };
enum class AdSize { SmartBanner };

// The events both full-screen kinds and banners raise; unset handlers are skipped.
struct AdEvents {
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    AdEvents events;

    // Loaded, not shown yet, not destroyed and not expired.
    virtual bool CanShowAd() const = 0;
    // An interstitial ignores `onUserEarnedReward`; a rewarded advertisement calls it when the
    // user has earned the reward, before it closes.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
    virtual std::string GetResponseInfo() const = 0;
    // No further events; the object cannot be shown any more.
    virtual void Destroy() = 0;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    AdEvents events;
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

class Advertising {
  public:
    // Exactly one of the two is set.
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~Advertising() = default;
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadDone done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              LoadDone done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void Poll() = 0;
};

}  // namespace topten
