// One durable save of the player record (serialise, write a temporary file, fsync, rename, fsync
// the folder) with 200 letters in the revealed-letter list, as a revealed letter triggers it; and
// the whole frame in which a correct answer's batch opens a dozen letters on the frontier level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TenLongAnswers.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Engine.h"
#include "platform/JsonRecord.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"

namespace {

using namespace topten;

constexpr int kRevealedLetters = 200;

// A scene with the wallet and the cache on a fresh folder, and a player deep into a level.
class SaveScene {
  public:
    SaveScene()
        : directory_(std::filesystem::temp_directory_path() /
                     ("topten-bench-save-" + std::to_string(getpid()))),
          engine_(Options(directory_)) {
        GameDataManager::Reset(engine_.prefs(), engine_.device());
        engine_.root().AddChild("wallet").AddBehaviour<CoinManager>();
        cache_ = &engine_.root().AddChild("cache").AddBehaviour<OfflineDataManager>();
        engine_.Frame(1.0 / 60);
        auto& letters = GameDataManager::user->userLanguageUnlockDatas[0].UnlockedLettersIndexList;
        for (int i = 0; i < kRevealedLetters; ++i) {
            letters.push_back((i * 37) % 211);
        }
    }
    ~SaveScene() { std::filesystem::remove_all(directory_); }

    OfflineDataManager& cache() { return *cache_; }

  private:
    static EngineOptions Options(const std::filesystem::path& directory) {
        std::filesystem::remove_all(directory);
        EngineOptions options;
        options.dataDirectory = directory;
        options.consoleLog = false;
        return options;
    }

    std::filesystem::path directory_;
    Engine engine_;
    OfflineDataManager* cache_ = nullptr;
};

void BM_DurablePlayerSave(benchmark::State& state) {
    SaveScene scene;
    for (auto _ : state) {
        scene.cache().SaveOfflineUserData();
    }
}
BENCHMARK(BM_DurablePlayerSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of a save that is not the disk: the record as text.
void BM_PlayerRecordToJson(benchmark::State& state) {
    SaveScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteJson(*GameDataManager::user));
    }
}
BENCHMARK(BM_PlayerRecordToJson)->Unit(benchmark::kMicrosecond);

constexpr int kLettersOfOneAnswer = 12;

// The frame of a correct answer: a dozen letters open at once on the frontier level, each one
// recorded in the player record, which is then saved.
void BM_FrameOpeningADozenLetters(benchmark::State& state) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("topten-bench-frame-" + std::to_string(getpid()));
    std::filesystem::remove_all(directory);
    EngineOptions options;
    options.dataDirectory = directory;
    options.consoleLog = false;
    Engine engine(std::move(options));
    {
        Scene scene(engine, GameSettings{});
        engine.Frame(1.0 / 60);
        GameDataManager::questionsData = bench::TenLongAnswers();
        ScreenManager::instance->ShowGamePlayScreen();
        GamePlayManager& gameplay = *GamePlayManager::instance;
        gameplay.HideHowToPlayHelpPopUp();
        engine.Frame(1.0 / 60);
        for (auto _ : state) {
            state.PauseTiming();
            GameDataManager::user->userLanguageUnlockDatas[0].UnlockedLettersIndexList.clear();
            gameplay.SetUpQuestionData();
            engine.Frame(0);
            state.ResumeTiming();
            gameplay.UnlockRandomLetters(kLettersOfOneAnswer, Letter::kInstantReveal);
            engine.Frame(1.0 / 60);
        }
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_FrameOpeningADozenLetters)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
