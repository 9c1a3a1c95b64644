// The backend test scene: built like the game's scene, with only the managers the client meets.
#include "BackendScene.h"

#include "backend/FirebaseAnalyticsInit.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"

namespace topten::test {

// Builds an engine from the setup, prepares the game data, then adds the managers and language
// buttons. Nothing here runs a frame, so a test can still adjust the scene before its first Frame
// call. The scene owns the engine, while the manager pointers merely refer to behaviours on its
// views.
BackendScene::BackendScene(BackendSceneSetup setup) {
    EngineOptions options;
    options.dataDirectory = setup.dataDirectory;
    options.rest = std::move(setup.rest);
    options.analytics = std::move(setup.analytics);
    options.consoleLog = false;
    engine_ = std::make_unique<Engine>(std::move(options));
    // Needs the engine's preferences and device, so it follows engine creation; the language index
    // is set after it.
    GameDataManager::Reset(engine_->prefs(), engine_->device());
    GameDataManager::SetCurrentLanguageIndex(setup.languageIndex);
    engine_->device().reachability =
        setup.networkReported ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;

    View& managers = engine_->root().AddChild("Managers");
    managers.AddBehaviour<CoinManager>().initialCoins = setup.settings.initialCoins;
    cache_ = &managers.AddBehaviour<OfflineDataManager>();
    cache_->guestEmailAddress = setup.settings.guestEmailAddress;
    firebase_ = &managers.AddBehaviour<FirebaseManager>();
    ApplyBackendSettings(setup.settings, *firebase_);
    managers.AddBehaviour<FirebaseAnalyticsInit>();

    View& languages = engine_->root().AddChild("LanguagePopUp");
    // Buttons are appended in name order, so languageButton(0) is the first name's button.
    for (const std::string& name : GameDataManager::languageNames) {
        firebase_->langBtnList.push_back(&languages.AddChild(name));
    }
}

void BackendScene::Frame(double dt) {
    engine_->Frame(dt);
}

}  // namespace topten::test
