// Fixture of the end-to-end tests: a seeded server of the test's own, the games a test starts
// against it, and the check that no log line of any of them holds a secret.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BackendScene.h"
#include "ContentServer.h"
#include "GameUnderTest.h"

namespace topten::test {

class BackendEndToEnd : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server_.Started()); }

    void TearDown() override {
        for (const auto& game : games_) {
            EXPECT_EQ(game->SecretsInLog(), std::vector<std::string>{}) << game->LogText();
        }
    }

    GameUnderTest& StartGame(GameOptions options) {
        return *games_.emplace_back(std::make_unique<GameUnderTest>(std::move(options)));
    }

    // Ends the newest game as a quit would, its log checked, so the next can start on its data.
    void StopLastGame() {
        EXPECT_EQ(games_.back()->SecretsInLog(), std::vector<std::string>{})
            << games_.back()->LogText();
        games_.pop_back();
    }

    // A game pointed at the test's server, on a data directory of its own named `tag`.
    GameOptions Options(const std::string& tag) {
        GameOptions options;
        options.dataDirectory = directories_.emplace_back(tag).Path();
        options.settings = SettingsFor(server_.Url());
        return options;
    }

    ContentServer server_;
    std::deque<TempDirectory> directories_;  // outlive the games that write into them
    std::vector<std::unique_ptr<GameUnderTest>> games_;
};

// Files the offline cache reads, for starts that need cached data.
void WriteCachedQuestions(const std::filesystem::path& directory, const std::string& question);

// The player record's node on the server, percent-encoded.
std::string RecordNode(const std::string& emailId);
// Plays answer `row` of the first level and waits until the upload has been answered; the
// record's address.
std::string SubmitAnswer(GameUnderTest& game, std::size_t row);

}  // namespace topten::test
