// RewardsScene: a run of the game per Build, torn down in the order the front-ends use.
#include "RewardsScene.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/CoinManager.h"
#include "platform/Files.h"
#include "support/ViewPath.h"

namespace topten {

// Builds a run of the game from the public fields and then reports on its state. Build gathers the
// fields into a GameRunSetup and Start adds the first frame. Apart from the player file, which is
// read from disk, the readers look at the live run through its engine or the coin manager, so
// Build has to come before them.
RewardsScene::RewardsScene(const std::string& tag) : directory_("rewards-" + tag) {}

void RewardsScene::Build() {
    test::GameRunSetup setup;
    setup.engine.dataDirectory = directory_.Path();
    setup.engine.wallClockStart = clock;
    setup.ads = adSettings;
    setup.consent = consentAnswer;
    setup.settings = settings;
    setup.prepare = [this](Engine& engine) { engine.device().platform = platform; };
    run_.Build(std::move(setup));
}

void RewardsScene::Start() {
    Build();
    Frame();
}

int RewardsScene::Coins() const {
    return CoinManager::instance->GetCoinValue();
}

int RewardsScene::CoinsInPlayerFile() const {
    const std::optional<std::string> text = ReadWholeFile(directory_.Path() / "userData.txt");
    if (!text) {
        return -1;
    }
    // With exceptions turned off, text that is not JSON gives a discarded value, which is_object
    // rejects, so it ends in -1 just like a missing file.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    return doc.is_object() && doc.contains("coins") ? doc["coins"].get<int>() : -1;
}

int RewardsScene::Played(const std::string& clip) const {
    const auto& calls = dynamic_cast<RecordingAudio&>(run_.engine().audio()).Calls();
    // The whole entry must match, for example "PlayOneShot coinAwardedSound".
    return static_cast<int>(std::count(calls.begin(), calls.end(), "PlayOneShot " + clip));
}

int RewardsScene::CountLogged(LogLevel level, const std::string& text) const {
    int count = 0;
    for (const LogLine& line : run_.engine().log().All()) {
        count += line.level == level && line.text == text;
    }
    return count;
}

View* RewardsScene::Find(const std::string& path) const {
    return test::FindByPath(run_.engine().root(), path);
}

bool RewardsScene::Shown(const std::string& path) const {
    const View* view = Find(path);
    // A path that finds nothing reads as hidden, so a misspelt one would also satisfy an
    // EXPECT_FALSE.
    return view && view->activeInHierarchy();
}

std::string RewardsScene::Text(const std::string& path) const {
    const View* view = Find(path);
    return view && view->text ? view->text->text : "";
}

}  // namespace topten
