// ScreenManager: switching screens, the overlays, the top bar and the back action.
#include "screens/ScreenManager.h"

#include "gameplay/GamePlayManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/DailyGiftManager.h"
#include "rewards/StoreScreen.h"
#include "screens/AccountSettings.h"
#include "screens/GamePlayScreen.h"
#include "screens/GameSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

// On the gameplay screen the back button moves this far left and up, the shop button right and up.
constexpr float kGameplayShift = 15;

// Sets depth to 0 and one scale for all three axes, so a later call fully replaces an earlier one.
void Place(View* button, Vec2 position, float scale) {
    if (!button) {
        return;
    }
    button->localPosition = {position.x, position.y, 0};
    button->localScale = {scale, scale, scale};
}

}  // namespace

ScreenManager::~ScreenManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ScreenManager::Start() {
    isSettingOn = false;
    isStoreOn = false;
    isLevelCompleteOn = false;
    ClaimInstance(instance, this);
    // The resting places are read from the scene here, before any screen moves the buttons. A back
    // button at (113, 12) gets (98, 27) for gameplay, and a shop button at the same spot gets
    // (128, 27).
    if (backBtn) {
        resetPosBackBtn = {backBtn->localPosition.x, backBtn->localPosition.y};
        newPosBackBtn = {resetPosBackBtn.x - kGameplayShift, resetPosBackBtn.y + kGameplayShift};
    }
    if (shopBtn) {
        resetPosShopBtn = {shopBtn->localPosition.x, shopBtn->localPosition.y};
        newPosShopBtn = {resetPosShopBtn.x + kGameplayShift, resetPosShopBtn.y + kGameplayShift};
    }
}

void ScreenManager::Update() {
    if (engine().input().GetKeyDown(Key::Escape)) {
        OnBackButtonClick();
    }
}

ScreenScript* ScreenManager::Screen(ScreenID screenID) const {
    // The enum value is the position in the list. An entry may be null, which callers check for.
    return screenList[static_cast<std::size_t>(screenID)];
}

// Looks for S among the behaviours on the view of the list entry; an empty entry or a view without
// S gives null, and the caller then skips the set-up.
template <class S>
S* ScreenManager::ScreenOf(ScreenID screenID) const {
    ScreenScript* screen = Screen(screenID);
    return screen ? screen->view().GetBehaviour<S>() : nullptr;
}

void ScreenManager::ShowScreen(ScreenID screenID) {
    // Matches by each screen's own screenId, not by its place in the list. The overlay entries are
    // walked too, so they are hidden along with the other main screens.
    for (ScreenScript* screen : screenList) {
        if (!screen) {
            continue;
        }
        if (screen->screenId == screenID) {
            screen->Show();
        } else {
            screen->Hide();
        }
    }
}

void ScreenManager::ShowMainScreen(ScreenID screenID, bool settingsShown) {
    // Gameplay is left out because ShowGamePlayScreen puts the buttons in their gameplay places
    // itself.
    if (screenID != ScreenID::GamePlayScreen) {
        ResetTopBarButtons();
    }
    // Only main screens are recorded here. Overlays leave the value alone, so it still tells what
    // lies beneath them.
    activeScreenIndex = screenID;
    ShowScreen(screenID);
    // The settings and back buttons take turns: exactly one of them is asked to show.
    SetShown(settingBtn, settingsShown);
    SetShown(backBtn, !settingsShown);
}

void ScreenManager::ShowHomeScreen() {
    ShowMainScreen(ScreenID::HomeScreen, true);
    if (auto* home = ScreenOf<HomeScreen>(ScreenID::HomeScreen)) {
        home->SetUp();
    }
}

void ScreenManager::ShowGameSelectScreen() {
    ShowMainScreen(ScreenID::GameSelectScreen, false);
    if (auto* games = ScreenOf<GameSelectionScreen>(ScreenID::GameSelectScreen)) {
        games->SetUp();
    }
}

void ScreenManager::ShowLevelSelectionScreen() {
    ShowMainScreen(ScreenID::LevelSelectScreen, false);
    if (auto* levels = ScreenOf<LevelSelectionScreen>(ScreenID::LevelSelectScreen)) {
        levels->SetUp();
    }
}

void ScreenManager::ShowGamePlayScreen() {
    ShowMainScreen(ScreenID::GamePlayScreen, false);
    Place(backBtn, newPosBackBtn, newScale);
    Place(shopBtn, newPosShopBtn, newScale);
    if (auto* gamePlay = ScreenOf<GamePlayScreen>(ScreenID::GamePlayScreen)) {
        gamePlay->SetUp();
    }
}

void ScreenManager::ResetTopBarButtons() {
    Place(backBtn, resetPosBackBtn, 1);
    Place(shopBtn, resetPosShopBtn, 1);
}

void ScreenManager::ShowSettingScreen() {
    if (isSettingOn) {
        HideSettingScreen();
        return;
    }
    // The store goes first because hiding it rewrites the top bar. Over the home screen it would
    // bring the settings button back and hide the back button, and the lines below then set both
    // for the open overlay.
    if (isStoreOn) {
        HideStoreScreen();
    }
    SetShown(settingBtn, false);
    SetShown(backBtn, true);
    isSettingOn = true;
    if (ScreenScript* screen = Screen(ScreenID::SettingScreen)) {
        screen->Show();
    }
}

// The top bar goes back to the home screen's, whatever main screen is shown.
void ScreenManager::HideSettingScreen() {
    isSettingOn = false;
    SetShown(settingBtn, true);
    SetShown(backBtn, false);
    if (ScreenScript* screen = Screen(ScreenID::SettingScreen)) {
        screen->Hide();
    }
}

void ScreenManager::ShowStoreScreen() {
    if (isStoreOn) {
        HideStoreScreen();
        return;
    }
    // Same order as for the settings: HideSettingScreen hides the back button, which must be shown
    // again afterwards so that the store can be left.
    if (isSettingOn) {
        HideSettingScreen();
    }
    SetShown(settingBtn, false);
    SetShown(backBtn, true);
    isStoreOn = true;
    if (ScreenScript* screen = Screen(ScreenID::StoreScreen)) {
        screen->Show();
    }
    // The first opening starts the store, whose start begins the countdown itself.
    if (StoreScreen::instance) {
        StoreScreen::instance->CheckTimer();
    }
}

void ScreenManager::HideStoreScreen() {
    // The top bar follows the screen beneath: closed over home, the settings button returns;
    // closed over level selection, the back button stays.
    const bool home = activeScreenIndex == ScreenID::HomeScreen;
    SetShown(settingBtn, home);
    SetShown(backBtn, !home);
    isStoreOn = false;
    if (ScreenScript* screen = Screen(ScreenID::StoreScreen)) {
        screen->Hide();
    }
}

void ScreenManager::ShowLevelCompleteScreen() {
    // Closed through its own hide operation, so that its flag falls with it and a later back press
    // is not spent on it.
    if (isStoreOn) {
        HideStoreScreen();
    }
    isLevelCompleteOn = true;
    ScreenScript* screen = Screen(ScreenID::LevelComplete);
    if (!screen) {
        return;
    }
    screen->Show();
    if (auto* levelComplete = screen->view().GetBehaviour<LevelCompleteScreen>()) {
        levelComplete->SetUp();
    }
}

void ScreenManager::HideLevelCompleteScreen() {
    isLevelCompleteOn = false;
    if (ScreenScript* screen = Screen(ScreenID::LevelComplete)) {
        screen->Hide();
    }
}

View* ScreenManager::OpenLevelPopUp() const {
    const LevelSelectionScreen* levels = LevelSelectionScreen::instance;
    View* popUp = levels ? levels->LevelReopenPopUp : nullptr;
    // A pop-up counts as open only if its parents are active too, so one left open on a hidden
    // level list does not take the back press.
    return popUp && popUp->activeInHierarchy() ? popUp : nullptr;
}

// The first rule that applies runs, and only that one.
namespace {

bool Shown(const View* view) {
    return view && view->activeInHierarchy();
}

}  // namespace

// The top-most pop-up first, then the overlays, then one step up the screens.
void ScreenManager::OnBackButtonClick() {
    GamePlayManager* gameplay = GamePlayManager::instance;
    if (AdManager_Admob::instance && AdManager_Admob::instance->IsFullScreenAdOnScreen()) {
        return;  // the advertisement closes itself on back
    }
    // A true result from TakeBack means the press has been used up, and nothing further down may
    // react to it.
    if (AccountSettings* account = AccountSettings::OfSettingScreen();
        account && account->TakeBack()) {
        return;
    }
    if (DailyGiftManager::instance && DailyGiftManager::instance->TakeBack()) {
        return;
    }
    if (gameplay && Shown(gameplay->HowToPlayHelpPopUp)) {
        gameplay->HideHowToPlayHelpPopUp();
    } else if (LanguageManager* languages = LanguageManager::instance;
               languages && languages->IsLanguageSwitchPopUpShown()) {
        languages->CloseLanguageSwitchPopUp();
    } else if (isSettingOn) {
        HideSettingScreen();
    } else if (isStoreOn) {
        HideStoreScreen();
    } else if (View* popUp = OpenLevelPopUp()) {
        popUp->SetActive(false);
    } else if (gameplay && gameplay->isPower3Active) {
        gameplay->DisablePower3();  // the row choice is cancelled; nothing was paid yet
    } else if (isLevelCompleteOn) {
        // Leads to the level list and not to the gameplay screen beneath, as the selection has
        // already moved on from the finished level. The flag must be down by then, or the next
        // press would land in this branch again.
        HideLevelCompleteScreen();
        ResetTopBarButtons();
        ShowLevelSelectionScreen();
    } else if (activeScreenIndex == ScreenID::GameSelectScreen) {
        ResetTopBarButtons();
        ShowHomeScreen();
    } else if (activeScreenIndex == ScreenID::LevelSelectScreen) {
        ResetTopBarButtons();
        ShowGameSelectScreen();
    } else if (activeScreenIndex == ScreenID::GamePlayScreen) {
        ResetTopBarButtons();
        ShowLevelSelectionScreen();
    }
    // On the home screen back neither leaves the game nor asks anything.
}

}  // namespace topten
