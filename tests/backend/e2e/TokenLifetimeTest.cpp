// Id tokens that expire on a real server: a server handing out tokens of a few seconds refuses
// them as "Auth token is expired" once they are old, and the game renews the token once and has
// its download; played on, it renews ahead of the expiry by itself.
#include <chrono>
#include <thread>

#include "EndToEnd.h"

namespace topten::test {
namespace {

constexpr int kLifetimeSeconds = 2;

class ShortTokens : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server_.Started()); }

    GameUnderTest& Start() {
        GameOptions options;
        options.dataDirectory = directory_.Path();
        options.settings = SettingsFor(server_.Url());
        game_ = std::make_unique<GameUnderTest>(std::move(options));
        EXPECT_TRUE(game_->Settle());
        EXPECT_TRUE(game_->Logged(LogLevel::Plain, "Question Data Downloaded"));
        return *game_;
    }

    ContentServer server_{{"--token-lifetime", std::to_string(kLifetimeSeconds)}};
    TempDirectory directory_{"game"};
    std::unique_ptr<GameUnderTest> game_;
};

std::size_t Downloads(const GameUnderTest& game) {
    return game.traffic().Count("GET", "GameQuestionsData/EnglishLanguageData/");
}

TEST_F(ShortTokens, ADownloadWithAnExpiredTokenSucceedsAfterOneRenewal) {
    GameUnderTest& game = Start();
    const std::size_t refreshes = game.traffic().Count("POST", "/v1/token");
    // The real clock runs past the token's end while no frame moves the game clock on.
    std::this_thread::sleep_for(std::chrono::seconds(kLifetimeSeconds + 1));
    const std::size_t downloads = Downloads(game);
    game.firebase().GetQuestionData();
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.traffic().Count("POST", "/v1/token"), refreshes + 1);
    EXPECT_EQ(Downloads(game), downloads + 2) << "refused once, then sent again";
    EXPECT_FALSE(game.Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"))
        << game.LogText();
    EXPECT_TRUE(game.SecretsInLog().empty()) << game.LogText();
}

TEST_F(ShortTokens, PlayedOnTheTokenIsRenewedBeforeTheServerRefusesIt) {
    GameUnderTest& game = Start();
    const std::size_t refreshes = game.traffic().Count("POST", "/v1/token");
    // Frames keep the game clock in step with the real one.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kLifetimeSeconds + 1);
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        const auto now = std::chrono::steady_clock::now();
        game.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    ASSERT_TRUE(game.Settle());
    EXPECT_GT(game.traffic().Count("POST", "/v1/token"), refreshes);
    const std::size_t downloads = Downloads(game);
    game.firebase().GetQuestionData();
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Downloads(game), downloads + 1) << "the token served at once";
}

}  // namespace
}  // namespace topten::test
