// StandInAdNetwork: delayed loads, the advertisement on screen with its countdown, events.
#include "StandInAdNetwork.h"

#include <cmath>
#include <utility>

#include "platform/Engine.h"

namespace topten {

namespace {

constexpr int kNoFillCode = 3;

// Copies the handler first: it may replace itself or drop the object that holds it.
template <class... Args, class... Given>
void Raise(const std::function<void(Args...)>& handler, Given&&... arguments) {
    // An event nobody subscribed to is an empty function, which tests false here and is skipped
    // rather than called.
    if (std::function<void(Args...)> copy = handler) {
        copy(std::forward<Given>(arguments)...);
    }
}

}  // namespace

// One loaded advertisement, which can go on screen once. It must be owned by a shared_ptr, as Load
// makes it, because Show calls shared_from_this(). Queued steps hold such pointers, so the ad
// lives until its last event is delivered even if the game lets go of it.
class StandInFullScreenAd : public FullScreenAd,
                            public std::enable_shared_from_this<StandInFullScreenAd> {
  public:
    StandInFullScreenAd(StandInAdNetwork& network, bool rewarded, std::string responseInfo)
        : network_(network),
          rewarded_(rewarded),
          responseInfo_(std::move(responseInfo)),
          loadedAt_(network.Now()) {}

    // Looks at this ad alone: Show can still refuse after a true here, when another ad is on
    // screen.
    bool CanShowAd() const override { return !shown_ && !destroyed_ && !Expired(); }

    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
        if (destroyed_) {
            return;
        }
        // The first reason that applies wins. An ad on screen has shown_ set, so showing it again
        // gives the first message; the last one is for a second ad shown over it.
        const char* refusal = shown_              ? "The ad has already been shown."
                              : Expired()         ? "The ad has expired."
                              : network_.showing_ ? "The ad is already showing."
                                                  : nullptr;
        if (refusal) {
            // Queued, so the failure handler runs from a Poll and never inside the caller's Show.
            network_.Later([self = shared_from_this(), error = AdError{1, refusal}] {
                self->RaiseEvent(self->events.OnAdFullScreenContentFailed, error);
            });
            return;
        }
        shown_ = true;
        onReward_ = std::move(onUserEarnedReward);
        network_.Present(shared_from_this());
    }

    std::string GetResponseInfo() const override { return responseInfo_; }
    void Destroy() override { destroyed_ = true; }

    bool rewarded() const { return rewarded_; }

    // Every time the advertisement plays to its end; an SDK may report one reward twice.
    void EarnReward() {
        // Set even when the ad is destroyed: Poll tests this flag, and would otherwise call again
        // on every poll.
        rewardReported_ = true;
        if (!destroyed_) {
            Raise(onReward_, AdReward{"Reward", 10});
        }
    }
    bool rewardReported() const { return rewardReported_; }

    // The destroyed check is made at delivery, so events queued before Destroy are dropped as
    // well.
    template <class Handler, class... Given>
    void RaiseEvent(const Handler& handler, Given&&... arguments) {
        if (!destroyed_) {
            Raise(handler, std::forward<Given>(arguments)...);
        }
    }

  private:
    // Counted from delivery, as Load constructs the ad inside its delayed step. Delivered at 100
    // with expirySeconds 60, it is expired from exactly 160 on.
    bool Expired() const { return network_.Now() >= loadedAt_ + network_.settings_.expirySeconds; }

    StandInAdNetwork& network_;
    bool rewarded_;
    std::string responseInfo_;
    double loadedAt_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool rewardReported_ = false;
    std::function<void(const AdReward&)> onReward_;
};

class StandInBanner : public BannerView, public std::enable_shared_from_this<StandInBanner> {
  public:
    StandInBanner(StandInAdNetwork& network, std::string adUnitId)
        : network_(network), adUnitId_(std::move(adUnitId)) {}

    void LoadAd(const AdRequest&) override {
        // Settled when the load is requested: a change of settings during the delay does not
        // affect this load.
        const bool fill = network_.settings_.fill && !adUnitId_.empty();
        const std::string info = "stand-in banner for " + adUnitId_;
        network_.Later(
            [self = shared_from_this(), fill, info] {
                if (self->destroyed_) {
                    return;
                }
                if (fill) {
                    // Stored before the event, so a handler that calls GetResponseInfo() gets this
                    // load's text.
                    self->responseInfo_ = info;
                    Raise(self->OnBannerAdLoaded);
                } else {
                    Raise(self->OnBannerAdLoadFailed, AdError{kNoFillCode, "No fill."});
                }
            },
            network_.settings_.loadDelaySeconds);
    }
    void Show() override { shown_ = !destroyed_; }
    void Hide() override { shown_ = false; }
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override { return responseInfo_; }

  private:
    StandInAdNetwork& network_;
    std::string adUnitId_;
    std::string responseInfo_;
    bool shown_ = false;
    bool destroyed_ = false;
};

StandInAdNetwork::StandInAdNetwork(Engine& engine, StandInAdSettings settings)
    : engine_(engine), settings_(settings) {}

StandInAdNetwork::~StandInAdNetwork() {
    // The overlay hangs under the engine's root and its callbacks capture this network, so it must
    // not outlive it.
    if (overlay_.overlay) {
        overlay_.overlay->Destroy();
    }
}

StandInAdOverlay& StandInAdNetwork::Overlay() {
    // Built at the first show, so that it lies over the scene built after this network.
    if (!overlay_.overlay) {
        overlay_ = BuildStandInAdOverlay(
            engine_.root(),
            [this] {
                if (showing_) {
                    Later([ad = showing_] { ad->RaiseEvent(ad->events.OnAdClicked); });
                }
            },
            [this] { Dismiss(); });
    }
    return overlay_;
}

double StandInAdNetwork::Now() const {
    return engine_.clock().time();
}

// Nothing runs here: the step waits in pending_ until a Poll finds its time reached. Events and
// load results pass through this queue, which keeps callbacks out of the call that caused them.
void StandInAdNetwork::Later(std::function<void()> step, double delay) {
    pending_.push_back({Now() + delay, std::move(step)});
}

void StandInAdNetwork::Initialize(std::function<void(const InitializationStatus&)> done) {
    // Called without the empty check that Raise makes, so `done` must hold a function.
    Later([done = std::move(done)] { done(InitializationStatus{}); });
}

void StandInAdNetwork::Load(bool rewarded, const std::string& adUnitId, LoadDone done) {
    // Counts requests, including those that end without an ad.
    ++(rewarded ? rewardedLoads_ : interstitialLoads_);
    const bool fill = settings_.fill && !adUnitId.empty();
    const std::string info =
        "stand-in response " + std::to_string(nextResponseId_++) + " for " + adUnitId;
    Later(
        [this, rewarded, fill, info, done = std::move(done)] {
            if (fill) {
                done(std::make_shared<StandInFullScreenAd>(*this, rewarded, info), std::nullopt);
            } else {
                done(nullptr, AdError{kNoFillCode, "No fill."});
            }
        },
        settings_.loadDelaySeconds);
}

void StandInAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                                        LoadDone done) {
    Load(false, adUnitId, std::move(done));
}

void StandInAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest&, LoadDone done) {
    Load(true, adUnitId, std::move(done));
}

std::shared_ptr<BannerView> StandInAdNetwork::CreateBanner(const std::string& adUnitId, AdSize,
                                                           AdPosition) {
    // make_shared is required: LoadAd calls shared_from_this(). Size and position have no effect
    // here.
    return std::make_shared<StandInBanner>(*this, adUnitId);
}

void StandInAdNetwork::Poll() {
    // Steps queued while these run (a reload after a close) wait for a later poll.
    std::vector<PendingLoad> waiting;
    std::vector<std::function<void()>> due;
    // pending_ is emptied first and the due steps run only after this loop, because a step may
    // call Later, which appends to pending_ and would invalidate a loop over it.
    for (PendingLoad& step : std::exchange(pending_, {})) {
        if (engine_.clock().Reached(step.dueAt)) {
            due.push_back(std::move(step.deliver));
        } else {
            waiting.push_back(std::move(step));
        }
    }
    // Put back at the front, so steps keep the order in which they were queued.
    pending_.insert(pending_.begin(), std::make_move_iterator(waiting.begin()),
                    std::make_move_iterator(waiting.end()));
    for (std::function<void()>& step : due) {
        step();
    }
    // As on a phone, the back key closes the advertisement on screen: no reward.
    if (showing_ && engine_.input().GetKeyDown(Key::Escape)) {
        // Comes before the reward check: if the key and the end of the countdown fall in one poll,
        // showing_ is already null below and no reward is given.
        Close();
    }
    if (showing_ && showing_->rewarded() && !showing_->rewardReported() &&
        engine_.clock().Reached(shownAt_ + settings_.playSeconds)) {
        showing_->EarnReward();
    }
    // Tests showing_ again itself, since a reward handler may just have closed the ad.
    Redraw();
}

void StandInAdNetwork::Present(std::shared_ptr<StandInFullScreenAd> ad) {
    showing_ = std::move(ad);
    shownAt_ = Now();
    Overlay().overlay->SetActive(true);
    Redraw();
    // Queued at showing time, so these reach the game ahead of the closed event, which Dismiss
    // queues later.
    Later([ad = showing_] {
        ad->RaiseEvent(ad->events.OnAdFullScreenContentOpened);
        ad->RaiseEvent(ad->events.OnAdImpressionRecorded);
        ad->RaiseEvent(ad->events.OnAdPaid, AdValue{1000, "USD"});
    });
}

// Ends the ad as if watched through, without waiting for playSeconds. The reward is queued before
// Dismiss queues the closed event, so the game hears of it first. If the countdown has already
// paid, this pays a second time.
bool StandInAdNetwork::Watch() {
    if (!showing_) {
        return false;
    }
    if (showing_->rewarded()) {
        Later([ad = showing_] { ad->EarnReward(); });
    }
    Dismiss();
    return true;
}

bool StandInAdNetwork::Close() {
    if (!showing_) {
        return false;
    }
    Dismiss();
    return true;
}

void StandInAdNetwork::Dismiss() {
    if (!showing_) {
        return;
    }
    Overlay().overlay->SetActive(false);
    // The exchange clears showing_ at once, so another ad can be shown before the closed event is
    // delivered and a repeated Dismiss does nothing. The step now holds the ad.
    Later([ad = std::exchange(showing_, nullptr)] {
        ad->RaiseEvent(ad->events.OnAdFullScreenContentClosed);
    });
}

void StandInAdNetwork::Redraw() {
    if (!showing_) {
        return;
    }
    const double left = shownAt_ + settings_.playSeconds - Now();
    // Rounds up, so 2.7 seconds left reads 3 and 0 appears only at the end. The small subtraction
    // absorbs floating-point error: 3.0000000001 would otherwise read 4.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, left) - 1e-6));
    std::string line;
    if (showing_->rewarded()) {
        // Follows the report, not the clock; Poll reports before it redraws, so the text changes
        // in that same poll.
        line = showing_->rewardReported() ? "Reward earned"
                                          : "Reward in " + std::to_string(seconds) + " s";
    } else {
        line = seconds > 0 ? "Ends in " + std::to_string(seconds) + " s" : "Ended";
    }
    Overlay().countdownText->text->text = line;
}

}  // namespace topten
