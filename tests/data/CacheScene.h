// A scene holding the coin wallet and the offline cache on a data directory of its own, which it
// can restart as a new run of the game on the same directory.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/CoinManager.h"
#include "data/OfflineDataManager.h"
#include "data/User.h"
#include "platform/Engine.h"
#include "support/LogSearch.h"
#include "support/TempDirectory.h"

namespace topten {

class CacheScene {
  public:
    // `tag` tells apart several scenes of one test.
    explicit CacheScene(const std::string& tag = "scene");
    CacheScene(const CacheScene&) = delete;
    CacheScene& operator=(const CacheScene&) = delete;

    // Builds the scene (replacing the running one) and runs its first frame, which starts the
    // wallet and then the cache.
    void Start();

    // Settings for the next Start.
    int initialCoins = 5;
    LocalDateTime wallClockStart{2026, 12, 23, 9, 15, 0};

    Engine& engine() { return *engine_; }
    CoinManager& wallet() { return *wallet_; }
    OfflineDataManager& cache() { return *cache_; }
    std::string CounterText() const;

    const std::filesystem::path& directory() const { return directory_.Path(); }
    std::filesystem::path File(const std::string& name) const { return directory() / name; }
    std::optional<std::string> ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& content) const;
    // The player file read into a record, nullopt when it is missing or unreadable.
    std::optional<User> StoredUser() const;

    bool Logged(LogLevel level, const std::string& text) const {
        return test::Logged(engine_->log(), level, text);
    }
    bool LoggedContaining(LogLevel level, const std::string& part) const {
        return test::LoggedContaining(engine_->log(), level, part);
    }

  private:
    test::TempDirectory directory_;  // outlives the engine that writes into it
    std::unique_ptr<Engine> engine_;
    View* counter_ = nullptr;
    CoinManager* wallet_ = nullptr;
    OfflineDataManager* cache_ = nullptr;
};

}  // namespace topten
