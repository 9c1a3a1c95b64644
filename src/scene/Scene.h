// Scene: builds the game's one scene under the engine's root: every manager on a view of its own,
// in a fixed start order, the screens with their layout and look, the top bar and the message
// banner, each control bound to its operation. Building a scene resets the game state; tearing
// it down removes its views and clears every manager's and screen's `instance`, so a process can
// build one scene after another. The engine must outlive the scene.
//
// The ad manager is created with the scene and initialises the advertising SDK at once.
// Start order (the managers' views come first in the tree, and start steps run in tree order):
//   0. GDPRScript          - the consent step, beside the ad manager
//   1. CoinManager         - the wallet, which a new player record reads
//   2. OfflineDataManager  - loads or creates the player record
//   3. (backend)           - FirebaseManager and FirebaseAnalyticsInit belong here, after the
//                            record exists and before the gameplay (see BuildManagers)
//   4. GamePlayManager     - reads the interstitial counter
//   5. ScreenManager       - records the top bar's places
//   6. SoundManager        - with the music source on its view
//   7. DailyGiftManager    - hides its pop-ups
// then the canvas "Screens" (the 1080 x 1920 reference screen, scaled to fit the device's
// screen) with every screen, the top bar and the message banner, and the letterbox bands.
#pragma once

#include <string>
#include <vector>

namespace topten {

class CanvasScaler;
class CoinManager;
class DailyGiftManager;
class StoreScreen;
class Engine;
class GamePlayManager;
class ScreenManager;
class SoundManager;
class View;
struct GameSettings;

class Scene {
  public:
    Scene(Engine& engine, const GameSettings& settings);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

  private:
    View& AddTopLevel(std::string name);
    void BuildManagers(const GameSettings& settings);
    void BuildSoundManager(View& view);
    void BuildScreens(View& canvas, int timeIntervalForRewardAd);
    void BuildTopBar(View& canvas);
    void BuildMessageBanner(View& canvas);
    void BuildLetterbox(CanvasScaler& scaler);

    Engine& engine_;
    std::vector<View*> views_;  // the scene's top-level views, in tree order
    CoinManager* coinManager_ = nullptr;
    GamePlayManager* gamePlayManager_ = nullptr;
    ScreenManager* screenManager_ = nullptr;
    DailyGiftManager* dailyGiftManager_ = nullptr;
    StoreScreen* storeScreen_ = nullptr;
    SoundManager* soundManager_ = nullptr;
};

}  // namespace topten
