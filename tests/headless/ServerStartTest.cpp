// A start against a real topten-server seeded with the shipped content: `settle` lets the
// sign-up and the downloads finish; the question data is loaded and cached, and a start level
// opens once it has arrived.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

TEST(ServerStartTest, SettleDownloadsAndCachesTheQuestionData) {
    ScratchDir dir;
    server::test::ServerProcess server(dir.Path() / "server", {"--seed", TOPTEN_CONTENT_DIR});
    ASSERT_TRUE(server.Started());
    std::string identity = server.Url();
    identity.pop_back();  // the identity host has no trailing "/"

    const std::filesystem::path data = dir.Path() / "data";
    HeadlessProcess game({"--data-dir", data.string(), "--database", server.Url(), "--identity",
                          identity, "--clock", "2024-05-01T10:00:00", "--start-level", "0,0,0"},
                         dir.Path() / "stderr");
    const Json settled = game.Send("settle 30");
    ASSERT_EQ(settled["ok"], true);
    EXPECT_EQ(settled["pending"], 0);

    const Json state = game.State();
    EXPECT_EQ(state["questionsLoaded"], true);
    EXPECT_EQ(state["screen"], 3);
    EXPECT_EQ(state["currentAnswers"].size(), 10u);

    std::ifstream cache(data / "CurrentQuestionData.txt");
    const Json document = Json::parse(cache, nullptr, false);
    ASSERT_TRUE(document.is_object());
    EXPECT_FALSE(document["GamePacks"].empty());
    EXPECT_EQ(document["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"],
              state["currentAnswers"]);
}

}  // namespace
}  // namespace topten::headless::test
