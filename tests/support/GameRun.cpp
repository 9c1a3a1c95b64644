// GameRun: building and tearing down a run of the game.
#include "support/GameRun.h"

namespace topten::test {

// Puts a run together from its setup, steps it by frames and takes it apart. The engine comes
// first because everything else is built on it, and the scene last, once services and preparation
// are in place; Stop goes the other way.
void GameRun::Build(GameRunSetup setup) {
    Stop();
    setup.engine.consoleLog = false;
    // Copied before the engine options are moved from, as the consent service needs it afterwards.
    const std::filesystem::path dataDirectory = setup.engine.dataDirectory;
    engine_ = std::make_unique<Engine>(std::move(setup.engine));
    if (setup.ads) {
        ads_ = std::make_unique<StandInAdNetwork>(*engine_, *setup.ads);
        engine_->UseAdvertising(ads_.get());
    }
    if (setup.consent) {
        consent_ = std::make_unique<StandInConsent>(*engine_, *setup.consent,
                                                    dataDirectory / "consent.json");
        engine_->UseConsent(consent_.get());
    }
    if (setup.prepare) {
        setup.prepare(*engine_);
    }
    StartScene(setup.settings);
}

void GameRun::StartScene(const GameSettings& settings) {
    scene_ = std::make_unique<Scene>(*engine_, settings);
}

void GameRun::Start(GameRunSetup setup, double firstFrame) {
    Build(std::move(setup));
    engine_->Frame(firstFrame);
}

void GameRun::Stop() {
    scene_.reset();
    consent_.reset();
    ads_.reset();
    engine_.reset();
}

void GameRun::Run(double seconds) {
    // Adding 0.5 before truncating rounds to the nearest frame: 0.99 s is 59.4 frames and runs 59.
    const auto frames = static_cast<long>(seconds / kFrame + 0.5);
    for (long i = 0; i < frames; ++i) {
        engine_->Frame(kFrame);
    }
}

}  // namespace topten::test
