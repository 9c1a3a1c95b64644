// SplashScreen: the presentation and the hand-over.
#include "screens/SplashScreen.h"

#include "platform/View.h"
#include "screens/ScreenManager.h"

namespace topten {

// Start claims the shared instance and begins a timed wait, after which the splash hides itself
// and home appears.
SplashScreen::~SplashScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SplashScreen::Start() {
    ClaimInstance(instance, this);
    StartSequence(Present());
}

Sequence SplashScreen::Present() {
    co_await WaitSeconds(presentationSeconds);
    LoadHomeScreen();
}

void SplashScreen::Skip() {
    view().SetActive(false);
}

void SplashScreen::LoadHomeScreen() {
    view().SetActive(false);
    // The splash is already hidden by now, so it goes away even when there is no screen manager.
    if (ScreenManager* screens = ScreenManager::instance) {
        screens->ResetTopBarButtons();
        screens->ShowHomeScreen();
    }
}

}  // namespace topten
