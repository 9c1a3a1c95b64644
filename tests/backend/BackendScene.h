// A scene holding what the backend client works with: the coin wallet, the offline cache, the
// backend client, the analytics start-up and the twelve language buttons, on an engine with the
// transport and data directory a test chooses.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/FirebaseManager.h"
#include "data/OfflineDataManager.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "support/LogSearch.h"
#include "support/TempDirectory.h"

namespace topten::test {

struct BackendSceneSetup {
    std::filesystem::path dataDirectory;   // empty: nothing on disk
    std::unique_ptr<Rest> rest;            // FakeRest when null
    std::unique_ptr<Analytics> analytics;  // the data directory's file when null
    GameSettings settings;
    int languageIndex = 0;  // the device's chosen language
    bool networkReported = true;
};

class BackendScene {
  public:
    explicit BackendScene(BackendSceneSetup setup);
    BackendScene(const BackendScene&) = delete;
    BackendScene& operator=(const BackendScene&) = delete;

    // The first frame starts every manager.
    void Frame(double dt = 1.0 / 60);

    Engine& engine() { return *engine_; }
    FirebaseManager& firebase() { return *firebase_; }
    OfflineDataManager& cache() { return *cache_; }
    View& languageButton(int index) { return *firebase_->langBtnList.at(index); }
    // The transport when the setup gave none.
    FakeRest& fakeRest() { return static_cast<FakeRest&>(engine_->rest()); }

    bool Logged(LogLevel level, const std::string& text) const {
        return test::Logged(engine_->log(), level, text);
    }
    std::string LogText() const { return test::LogText(engine_->log()); }

  private:
    std::unique_ptr<Engine> engine_;
    FirebaseManager* firebase_ = nullptr;
    OfflineDataManager* cache_ = nullptr;
};

}  // namespace topten::test
