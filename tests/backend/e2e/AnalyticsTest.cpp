// Analytics with the scene: the sign-up event lands in the data directory's event file on the
// first start of an installation and never again.
#include "EndToEnd.h"
#include "platform/Files.h"

namespace topten::test {
namespace {

TEST_F(BackendEndToEnd, TheSignUpEventIsLoggedOnTheFirstStartOnly) {
    const GameOptions options = Options("installation");
    const auto events = options.dataDirectory / "analytics.jsonl";
    for (int start = 0; start < 2; ++start) {
        GameOptions again = options;
        GameUnderTest game(std::move(again));
        ASSERT_TRUE(game.RunUntil(
            [&] { return static_cast<FileAnalytics&>(game.engine().analytics()).collecting(); }));
        EXPECT_TRUE(game.Settle());
        EXPECT_EQ(ReadWholeFile(events), "{\"event\":\"sign_up\"}\n") << "start " << start;
        EXPECT_EQ(game.SecretsInLog(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace topten::test
