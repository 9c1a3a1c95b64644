// Scene: builds the game's one scene under the engine's root: every manager on a view of its own,
// in a fixed start order, the screens with their layout and look, the top bar and the message
// banner, each control bound to its operation. Building a scene resets the game state; tearing
// it down removes its views and clears every manager's and screen's `instance`, so a process can
// build one scene after another. The engine must outlive the scene.
//
// Start order (the managers' views come first in the tree, and start steps run in tree order):
//   0. AdManager_Admob     - created with the scene: initialises the advertising SDK at once
//      GDPRScript          - the consent step, beside the ad manager
//   1. FontManager         - records the labels' fonts as built
//   2. CoinManager         - the wallet, which a new player record reads
//   3. OfflineDataManager  - loads or creates the player record
//   4. LanguageManager     - the stored language (texts, screens, fonts) and, on the first run,
//                            the device's, saved with the record
//   5. FirebaseManager, FirebaseAnalyticsInit - after the record exists; the sign-in asks for
//                            the chosen language's question data
//   6. GamePlayManager     - reads the interstitial counter
//   7. ScreenManager       - records the top bar's places
//   8. SoundManager        - with the music source on its view
//   9. SafeAreaDetection   - watches the device's safe area
//  10. DailyGiftManager    - hides its pop-ups
// then the canvas "Screens" (covering the screen, in units of the 1080 x 1920 reference screen)
// holding, bottom to top: the top bar, the four main screens, the three overlays, the pop-up
// layer, the splash - each fitted to the safe area - and the message banner. Modal pop-ups lie
// above the top bar, so they dim and block it too; the settings and store overlays leave it in
// reach.
#pragma once

#include <string>
#include <vector>

namespace topten {

class CoinManager;
class DailyGiftManager;
class Engine;
class FirebaseManager;
class FontManager;
class GamePlayManager;
class LanguageManager;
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
    void BuildScreens(View& canvas, const GameSettings& settings);
    void BuildMessageBanner(View& canvas);

    Engine& engine_;
    std::vector<View*> views_;  // the scene's top-level views, in tree order
    FontManager* fontManager_ = nullptr;
    LanguageManager* languageManager_ = nullptr;
    CoinManager* coinManager_ = nullptr;
    FirebaseManager* firebaseManager_ = nullptr;
    GamePlayManager* gamePlayManager_ = nullptr;
    ScreenManager* screenManager_ = nullptr;
    DailyGiftManager* dailyGiftManager_ = nullptr;
    SoundManager* soundManager_ = nullptr;
};

}  // namespace topten
