// ScreenManager: switching screens, the top bar and the back action.
#include "screens/ScreenManager.h"

#include "platform/Engine.h"
#include "screens/GamePlayScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

// On the gameplay screen the back button moves this far left and up, the shop button right and up.
constexpr float kGameplayShift = 15;

void Place(View* button, Vec2 position, float scale) {
    if (!button) {
        return;
    }
    button->localPosition = {position.x, position.y, 0};
    button->localScale = {scale, scale, scale};
}

void SetShown(View* view, bool shown) {
    if (view) {
        view->SetActive(shown);
    }
}

}  // namespace

ScreenManager::~ScreenManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ScreenManager::Start() {
    isLevelCompleteOn = false;
    isStoreOn = false;
    instance = this;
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
    return screenList[static_cast<std::size_t>(screenID)];
}

void ScreenManager::ShowScreen(ScreenID screenID) {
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
    if (screenID != ScreenID::GamePlayScreen) {
        ResetTopBarButtons();
    }
    activeScreenIndex = screenID;
    ShowScreen(screenID);
    SetShown(settingBtn, settingsShown);
    SetShown(backBtn, !settingsShown);
}

void ScreenManager::ShowHomeScreen() {
    ShowMainScreen(ScreenID::HomeScreen, true);
}

void ScreenManager::ShowGameSelectScreen() {
    ShowMainScreen(ScreenID::GameSelectScreen, false);
}

void ScreenManager::ShowLevelSelectionScreen() {
    ShowMainScreen(ScreenID::LevelSelectScreen, false);
}

void ScreenManager::ShowGamePlayScreen() {
    ShowMainScreen(ScreenID::GamePlayScreen, false);
    Place(backBtn, newPosBackBtn, newScale);
    Place(shopBtn, newPosShopBtn, newScale);
    if (ScreenScript* screen = Screen(ScreenID::GamePlayScreen)) {
        if (auto* gamePlay = screen->view().GetBehaviour<GamePlayScreen>()) {
            gamePlay->SetUp();
        }
    }
}

void ScreenManager::ResetTopBarButtons() {
    Place(backBtn, resetPosBackBtn, 1);
    Place(shopBtn, resetPosShopBtn, 1);
}

void ScreenManager::ShowStoreScreen() {
    if (isStoreOn) {
        HideStoreScreen();
        return;
    }
    SetShown(settingBtn, false);
    SetShown(backBtn, true);
    isStoreOn = true;
    if (ScreenScript* screen = Screen(ScreenID::StoreScreen)) {
        screen->Show();
    }
}

void ScreenManager::HideStoreScreen() {
    const bool home = activeScreenIndex == ScreenID::HomeScreen;
    SetShown(settingBtn, home);
    SetShown(backBtn, !home);
    isStoreOn = false;
    if (ScreenScript* screen = Screen(ScreenID::StoreScreen)) {
        screen->Hide();
    }
}

void ScreenManager::ShowLevelCompleteScreen() {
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

// Every screen but gameplay puts the top bar's buttons back as it shows.
void ScreenManager::OnBackButtonClick() {
    if (isStoreOn) {
        HideStoreScreen();
        return;
    }
    if (isLevelCompleteOn) {
        HideLevelCompleteScreen();
        ShowLevelSelectionScreen();
        return;
    }
    switch (activeScreenIndex) {
        case ScreenID::GameSelectScreen:
            ShowHomeScreen();
            break;
        case ScreenID::LevelSelectScreen:
            ShowGameSelectScreen();
            break;
        case ScreenID::GamePlayScreen:
            ShowLevelSelectionScreen();
            break;
        default:  // home: back neither leaves the game nor asks anything
            break;
    }
}

}  // namespace topten
