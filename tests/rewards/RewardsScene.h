// RewardsScene: the real scene over the ad network and consent stand-ins, on a data directory of
// its own, with the wall clock at a chosen moment, for driving the rewards from the tests.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "StandInAdNetwork.h"
#include "StandInConsent.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "support/GameRun.h"
#include "support/TempDirectory.h"

namespace topten {

class RewardsScene {
  public:
    static constexpr double kFrame = 1.0 / 60;

    explicit RewardsScene(const std::string& tag);
    RewardsScene(const RewardsScene&) = delete;
    RewardsScene& operator=(const RewardsScene&) = delete;

    // Chosen before Build; a rebuild keeps the data directory.
    GameSettings settings;
    StandInAdSettings adSettings{true, 0};
    std::optional<std::string> consentAnswer;  // no consent service when absent
    PlatformKind platform = PlatformKind::Desktop;
    LocalDateTime clock{2024, 5, 1, 14, 0, 0};

    // A new run of the game: engine, stand-ins and scene, without its first frame.
    void Build();
    // Build and the first frame.
    void Start();
    void Frame(double dt = 0) { run_.engine().Frame(dt); }
    void Run(double seconds) { run_.Run(seconds); }

    Engine& engine() { return run_.engine(); }
    StandInAdNetwork& ads() { return run_.ads(); }
    StandInConsent& consent() { return run_.consent(); }
    int Coins() const;
    // The balance in the player record file.
    int CoinsInPlayerFile() const;
    // How often the sound effect was played.
    int Played(const std::string& clip) const;
    int CountLogged(LogLevel level, const std::string& text) const;
    bool Logged(LogLevel level, const std::string& text) const {
        return CountLogged(level, text) > 0;
    }
    // By path, "a/b": b is the first descendant of a named b; null when there is none.
    View* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    std::string Text(const std::string& path) const;

  private:
    test::TempDirectory directory_;  // outlives the run that writes into it
    test::GameRun run_;
};

}  // namespace topten
