// The per-frame cost of the gameplay screen while every tile of its ten rows is popping in
// (two scale tweens per tile, the layout groups, every behaviour's step).
#include <benchmark/benchmark.h>

#include <string>

#include "TenLongAnswers.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

constexpr double kFrame = 1.0 / 60;
// A pop lasts one second: restarting every tile's pop every 60 frames keeps all of them
// animating in every measured frame.
constexpr int kFramesPerPop = 60;

void RestartPops() {
    for (AnswerGrid* row : GamePlayManager::instance->answersList) {
        for (Letter* letter : row->letterList) {
            letter->ShowLetter(0, true);
        }
    }
}

void BM_GameplayFrameWhileEveryTileAnimates(benchmark::State& state) {
    EngineOptions options;
    options.consoleLog = false;
    Engine engine(std::move(options));
    {
        Scene scene(engine, GameSettings{});
        engine.Frame(kFrame);
        GameDataManager::questionsData = bench::TenLongAnswers();
        ScreenManager::instance->ShowGamePlayScreen();
        GamePlayManager::instance->HideHowToPlayHelpPopUp();
        RestartPops();
        int frame = 0;
        for (auto _ : state) {
            if (++frame % kFramesPerPop == 0) {
                state.PauseTiming();
                RestartPops();
                state.ResumeTiming();
            }
            engine.Frame(kFrame);
        }
        state.counters["tweens"] = static_cast<double>(engine.tweens().Count());
    }
}
BENCHMARK(BM_GameplayFrameWhileEveryTileAnimates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace topten
