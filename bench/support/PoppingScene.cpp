// PoppingScene: the level, the screen and the restarted pops.
#include "PoppingScene.h"

#include "TenLongAnswers.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "scene/GameSettings.h"
#include "screens/ScreenManager.h"
#include "screens/SplashScreen.h"

namespace topten {

namespace {

// Brings the game to the gameplay screen and then steps it frame by frame, setting off the pops
// again on every 60th call of Next(). The constructor starts the first pops, and frame_ counts the
// calls since then.
constexpr int kFramesPerPop = 60;

void RestartPops() {
    for (AnswerGrid* row : GamePlayManager::instance->answersList) {
        for (Letter* letter : row->letterList) {
            letter->ShowLetter(0, true);
        }
    }
}

}  // namespace

PoppingScene::PoppingScene(int screenWidth, int screenHeight) {
    EngineOptions options;
    options.consoleLog = false;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    engine_ = std::make_unique<Engine>(std::move(options));
    // The scene refers to the engine, so it is created second and, as the later member, destroyed
    // first.
    scene_ = std::make_unique<Scene>(*engine_, GameSettings{});
    engine_->Frame(kFrame);
    SplashScreen::instance->Skip();
    GameDataManager::questionsData = bench::TenLongAnswers();
    ScreenManager::instance->ShowGamePlayScreen();
    GamePlayManager::instance->HideHowToPlayHelpPopUp();
    RestartPops();
}

bool PoppingScene::RestartsNext() const {
    // Looks one call ahead without counting: at frame_ 59 it is true, and Next() then reaches 60
    // and restarts.
    return (frame_ + 1) % kFramesPerPop == 0;
}

void PoppingScene::Next() {
    if (++frame_ % kFramesPerPop == 0) {
        RestartPops();
    }
    engine_->Frame(kFrame);
}

}  // namespace topten
