// RewardsScene: a run of the game per Build, torn down in the order the front-ends use.
#include "RewardsScene.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/CoinManager.h"
#include "platform/Files.h"
#include "support/ViewPath.h"

namespace topten {

RewardsScene::RewardsScene(const std::string& tag) : directory_("rewards-" + tag) {}

RewardsScene::~RewardsScene() {
    TearDown();
}

void RewardsScene::TearDown() {
    scene_.reset();
    consent_.reset();
    ads_.reset();
    engine_.reset();
}

void RewardsScene::Build() {
    TearDown();
    EngineOptions options;
    options.dataDirectory = directory_.Path();
    options.consoleLog = false;
    options.wallClockStart = clock;
    engine_ = std::make_unique<Engine>(std::move(options));
    engine_->device().platform = platform;
    ads_ = std::make_unique<StandInAdNetwork>(*engine_, adSettings);
    engine_->UseAdvertising(ads_.get());
    if (consentAnswer) {
        consent_ = std::make_unique<StandInConsent>(*engine_, *consentAnswer,
                                                    directory_.Path() / "consent.json");
        engine_->UseConsent(consent_.get());
    }
    scene_ = std::make_unique<Scene>(*engine_, settings);
}

void RewardsScene::Start() {
    Build();
    Frame();
}

void RewardsScene::Run(double seconds) {
    // The 1e-9 absorbs rounding in the summed t, so no extra frame slips in: Run(0.1) makes 6
    // frames.
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) {
        engine_->Frame(kFrame);
    }
}

int RewardsScene::Coins() const {
    return CoinManager::instance->GetCoinValue();
}

int RewardsScene::CoinsInPlayerFile() const {
    const std::optional<std::string> text = ReadWholeFile(directory_.Path() / "userData.txt");
    if (!text) {
        return -1;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in -1.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    return doc.is_object() && doc.contains("coins") ? doc["coins"].get<int>() : -1;
}

int RewardsScene::Played(const std::string& clip) const {
    const auto& calls = dynamic_cast<RecordingAudio&>(engine_->audio()).Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "PlayOneShot " + clip));
}

int RewardsScene::CountLogged(LogLevel level, const std::string& text) const {
    int count = 0;
    for (const LogLine& line : engine_->log().All()) {
        // A match adds 1; the whole line must be equal, not just contain the text.
        count += line.level == level && line.text == text;
    }
    return count;
}

View* RewardsScene::Find(const std::string& path) const {
    return test::FindByPath(engine_->root(), path);
}

bool RewardsScene::Shown(const std::string& path) const {
    const View* view = Find(path);
    return view && view->activeInHierarchy();
}

std::string RewardsScene::Text(const std::string& path) const {
    const View* view = Find(path);
    return view && view->text ? view->text->text : "";
}

}  // namespace topten
