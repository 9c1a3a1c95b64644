// The backend test scene: built like the game's scene, with only the managers the client meets.
#include "BackendScene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "backend/FirebaseAnalyticsInit.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"

namespace topten::test {

std::filesystem::path ScratchDirectory(const std::string& tag) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path directory = std::filesystem::path(testing::TempDir()) /
                                      ("topten-backend-" + std::to_string(getpid()) + "-" +
                                       test->test_suite_name() + "-" + test->name() + "-" + tag);
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

bool Logged(const Log& log, LogLevel level, const std::string& text) {
    for (const LogLine& line : log.All()) {
        if (line.level == level && line.text == text) {
            return true;
        }
    }
    return false;
}

std::string LogText(const Log& log) {
    std::string text;
    for (const LogLine& line : log.All()) {
        text += line.text + "\n";
    }
    return text;
}

BackendScene::BackendScene(BackendSceneSetup setup) {
    EngineOptions options;
    options.dataDirectory = setup.dataDirectory;
    options.rest = std::move(setup.rest);
    options.analytics = std::move(setup.analytics);
    options.consoleLog = false;
    engine_ = std::make_unique<Engine>(std::move(options));
    GameDataManager::Reset(engine_->prefs(), engine_->device());
    GameDataManager::SetCurrentLanguageIndex(setup.languageIndex);
    engine_->device().reachability =
        setup.networkReported ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;

    View& managers = engine_->root().AddChild("Managers");
    managers.AddBehaviour<CoinManager>().initialCoins = setup.settings.initialCoins;
    cache_ = &managers.AddBehaviour<OfflineDataManager>();
    cache_->guestEmailAddress = setup.settings.guestEmailAddress;
    firebase_ = &managers.AddBehaviour<FirebaseManager>();
    firebase_->ApplySettings(setup.settings);
    managers.AddBehaviour<FirebaseAnalyticsInit>();

    View& languages = engine_->root().AddChild("LanguagePopUp");
    for (const std::string& name : GameDataManager::languageNames) {
        firebase_->langBtnList.push_back(&languages.AddChild(name));
    }
}

void BackendScene::Frame(double dt) {
    engine_->Frame(dt);
}

}  // namespace topten::test
