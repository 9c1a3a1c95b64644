// CacheScene: the wallet-and-cache scene of the data tests.
#include "CacheScene.h"

#include <fstream>
#include <sstream>

#include "data/GameDataManager.h"
#include "platform/JsonRecord.h"

namespace topten {

// Builds a small engine with a coin counter, the wallet and the offline cache, and reads or writes
// the cache's files directly for the tests. Start must come before the accessors are used; calling
// it again replaces the engine but keeps the directory, so stored data carries over.
CacheScene::CacheScene(const std::string& tag) : directory_("cache-" + tag) {}

void CacheScene::Start() {
    engine_.reset();  // the old run's behaviours clear their instances first
    EngineOptions options;
    options.dataDirectory = directory();
    options.wallClockStart = wallClockStart;
    options.consoleLog = false;
    engine_ = std::make_unique<Engine>(std::move(options));
    GameDataManager::Reset(engine_->prefs(), engine_->device());

    counter_ = &engine_->root().AddChild("coinValueTextTop");
    counter_->text.emplace();
    wallet_ = &counter_->AddBehaviour<CoinManager>();
    // Set before the frame below, because the wallet starts in that frame and shows this balance
    // when none is stored.
    wallet_->initialCoins = initialCoins;
    wallet_->coinValueTextTop = counter_;
    cache_ = &engine_->root().AddChild("offlineData").AddBehaviour<OfflineDataManager>();
    engine_->Frame(1.0 / 60);
}

std::string CacheScene::CounterText() const {
    return counter_->text ? counter_->text->text : "";
}

std::optional<std::string> CacheScene::ReadFile(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void CacheScene::WriteFile(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the content can be read straight
    // afterwards.
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << content;
}

std::optional<User> CacheScene::StoredUser() const {
    std::optional<std::string> text = ReadFile("userData.txt");
    User user("", 0);
    if (!text || !ReadJson(*text, user).ok) {
        return std::nullopt;
    }
    return user;
}

}  // namespace topten
