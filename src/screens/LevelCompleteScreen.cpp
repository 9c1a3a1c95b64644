// LevelCompleteScreen: the level advance on set-up and the next-level button.
#include "screens/LevelCompleteScreen.h"

#include "gameplay/GamePlayManager.h"
#include "gameplay/LevelAdvance.h"

namespace topten {

LevelCompleteScreen::~LevelCompleteScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelCompleteScreen::Start() {
    instance = this;
}

void LevelCompleteScreen::SetUp() {
    LevelAdvance::Run(gameCompletedMsg);
}

void LevelCompleteScreen::PlayNextLevel() {
    if (GamePlayManager::instance) {
        GamePlayManager::instance->CountNextLevelPress();
    }
    if (ScreenManager::instance) {
        ScreenManager::instance->HideLevelCompleteScreen();
        ScreenManager::instance->ShowGamePlayScreen();
    }
}

}  // namespace topten
