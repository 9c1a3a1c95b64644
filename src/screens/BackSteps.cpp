// BackSteps: the back rules counted instead of run.
#include "screens/BackSteps.h"

#include "platform/View.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

constexpr int kLevelListSteps = 2;  // level list, game list, home

}  // namespace

int BackStepsToHome() {
    const ScreenManager* screens = ScreenManager::instance;
    if (!screens) {
        return 0;
    }
    int steps = screens->IsLevelCompleteOn() ? 1 + kLevelListSteps : screens->ActiveScreenIndex();
    const LevelSelectionScreen* levels = LevelSelectionScreen::instance;
    if (levels && levels->LevelReopenPopUp && levels->LevelReopenPopUp->activeSelf()) {
        ++steps;
    }
    if (screens->IsSettingOn() || screens->IsStoreOn()) {
        ++steps;
    }
    return steps;
}

}  // namespace topten
