// BackSteps: the back rules counted instead of run.
#include "screens/BackSteps.h"

#include "gameplay/GamePlayManager.h"
#include "localisation/LanguageManager.h"
#include "platform/View.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/DailyGiftManager.h"
#include "screens/AccountSettings.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// Sums a step count from the current state of several shared instances without changing them: the
// screens give the base, each true pop-up flag adds one, a missing instance counts as not shown,
// and without a screen manager the result is 0.
constexpr int kLevelListSteps = 2;  // level list, game list, home

}  // namespace

int BackStepsToHome() {
    const ScreenManager* screens = ScreenManager::instance;
    if (!screens) {
        return 0;
    }
    // Level complete counts 1 + 2 = 3 steps whatever screen is active. Otherwise the index itself
    // is the distance, which holds only while screens are numbered by their depth below home.
    int steps = screens->IsLevelCompleteOn() ? 1 + kLevelListSteps : screens->ActiveScreenIndex();
    const LevelSelectionScreen* levels = LevelSelectionScreen::instance;
    const GamePlayManager* gameplay = GamePlayManager::instance;
    const LanguageManager* languages = LanguageManager::instance;
    const DailyGiftManager* gifts = DailyGiftManager::instance;
    const AccountSettings* account = AccountSettings::OfSettingScreen();
    // Each pop-up that back closes before the screens is one step more.
    const bool popUps[] = {
        levels && levels->LevelReopenPopUp && levels->LevelReopenPopUp->activeSelf(),
        screens->IsSettingOn() || screens->IsStoreOn(),
        gameplay && gameplay->HowToPlayHelpPopUp &&
            gameplay->HowToPlayHelpPopUp->activeInHierarchy(),
        gameplay && gameplay->isPower3Active,
        languages && languages->IsLanguageSwitchPopUpShown(),
        gifts && gifts->ShowsPopUp(),
        account && account->ShowsForm(),
        account && account->ShowsKeepQuestion(),
        AdManager_Admob::instance && AdManager_Admob::instance->IsFullScreenAdOnScreen(),
    };
    // Settings and store share one entry. With screen index 2, settings open and the language
    // pop-up shown, the total is 2 + 1 + 1 = 4.
    for (const bool shown : popUps) {
        steps += shown ? 1 : 0;
    }
    return steps;
}

}  // namespace topten
