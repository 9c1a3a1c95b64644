// ScreenManager: shows one main screen at a time (home, game selection, level selection,
// gameplay), lays the three overlays over it (settings, store, level complete), keeps the top
// bar's buttons in the state of the screen, and routes the back action (the Escape key, polled
// every frame, and the top bar's back button): the top-most pop-up closes first (an
// advertisement takes back itself), then an overlay, then back leads one screen up. Each overlay
// flag is true exactly while its overlay is shown, because every way out of an overlay goes through
// its hide operation.
#pragma once

#include <array>
#include <cstddef>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class ScreenScript;

class ScreenManager : public Behaviour {
  public:
    enum class ScreenID {
        HomeScreen = 0,
        GameSelectScreen = 1,
        LevelSelectScreen = 2,
        GamePlayScreen = 3,
        SettingScreen = 4,
        StoreScreen = 5,
        LevelComplete = 6,
    };
    static constexpr std::size_t kScreenCount = 7;

    static inline ScreenManager* instance = nullptr;

    // Scene settings.
    std::array<ScreenScript*, kScreenCount> screenList{};  // entry i has screenId i
    View* settingBtn = nullptr;
    View* backBtn = nullptr;
    View* shopBtn = nullptr;  // never hidden

    // The top bar's places: "new" on the gameplay screen, "reset" everywhere else.
    Vec2 newPosBackBtn{113, 12};
    Vec2 resetPosBackBtn{113, 12};
    Vec2 newPosShopBtn{113, 12};
    Vec2 resetPosShopBtn{113, 12};
    float newScale = 0.6f;

    ~ScreenManager() override;

    void Start() override;
    void Update() override;

    void ShowScreen(ScreenID screenID);
    void ShowHomeScreen();
    void ShowGameSelectScreen();
    void ShowLevelSelectionScreen();
    // Gameplay with the top bar moved and shrunk, then the selected level set up.
    void ShowGamePlayScreen();
    void ResetTopBarButtons();
    // Toggles: a second press closes; opening one of the two closes the other first.
    void ShowSettingScreen();
    void HideSettingScreen();
    void ShowStoreScreen();
    void HideStoreScreen();
    // Over the gameplay screen, which stays shown; its set-up runs the level advance.
    void ShowLevelCompleteScreen();
    void HideLevelCompleteScreen();
    void OnBackButtonClick();

    int ActiveScreenIndex() const { return static_cast<int>(activeScreenIndex); }
    bool IsSettingOn() const { return isSettingOn; }
    bool IsStoreOn() const { return isStoreOn; }
    bool IsLevelCompleteOn() const { return isLevelCompleteOn; }

  private:
    void ShowMainScreen(ScreenID screenID, bool settingsShown);
    ScreenScript* Screen(ScreenID screenID) const;
    // The screen's own class on the view of its list entry, when it has one.
    template <class S>
    S* ScreenOf(ScreenID screenID) const;
    // The passed-level pop-up of the level list, when it is open.
    View* OpenLevelPopUp() const;

    ScreenID activeScreenIndex = ScreenID::HomeScreen;
    bool isSettingOn = false;
    bool isStoreOn = false;
    bool isLevelCompleteOn = false;
};

}  // namespace topten
