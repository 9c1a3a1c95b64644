// StandInAdNetwork: the desktop and headless stand-in of the advertising SDK, behaving like the
// ad network's test mode. Loads answer after a delay of game time, filled or not; a shown
// interstitial or rewarded advertisement covers the screen with the stand-in card, counts down
// to its end (the reward, for a rewarded one) and closes by its close control, by the back key,
// by Watch() or by Close(). Events reach the game in the frame loop's poll, as the SDK's would.
// Loaded advertisements expire, as real ones do after an hour. Banners load but are not drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "scene/StandInOverlays.h"

namespace topten {

class Engine;
class StandInFullScreenAd;

struct StandInAdSettings {
    bool fill = true;
    double loadDelaySeconds = 1;
    double playSeconds = 5;       // from the show to the reward (or the end)
    double expirySeconds = 3600;  // a loaded advertisement can be shown this long
};

class StandInAdNetwork : public Advertising {
  public:
    StandInAdNetwork(Engine& engine, StandInAdSettings settings);
    ~StandInAdNetwork() override;
    StandInAdNetwork(const StandInAdNetwork&) = delete;
    StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          LoadDone done) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      LoadDone done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;
    void Poll() override;

    // Applies to the loads requested from now on.
    void SetFill(bool fill) { settings_.fill = fill; }
    // The advertisement on screen plays to its end (a rewarded one earns its reward) and closes;
    // the player closes it early. False when none is on screen.
    bool Watch();
    bool Close();
    bool Showing() const { return showing_ != nullptr; }
    // Loads requested so far, per kind (tests count the ad manager's requests).
    int InterstitialLoads() const { return interstitialLoads_; }
    int RewardedLoads() const { return rewardedLoads_; }

  private:
    friend class StandInFullScreenAd;
    friend class StandInBanner;
    struct PendingLoad {
        double dueAt;
        std::function<void()> deliver;
    };

    void Load(bool rewarded, const std::string& adUnitId, LoadDone done);
    // Runs `step` in the next poll.
    void Later(std::function<void()> step, double delay = 0);
    double Now() const;
    void Present(std::shared_ptr<StandInFullScreenAd> ad);
    void EarnReward();
    void Dismiss();
    void Redraw();
    StandInAdOverlay& Overlay();

    Engine& engine_;
    StandInAdSettings settings_;
    StandInAdOverlay overlay_;
    std::vector<PendingLoad> pending_;
    std::shared_ptr<StandInFullScreenAd> showing_;
    double shownAt_ = 0;
    int nextResponseId_ = 1;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
};

}  // namespace topten
