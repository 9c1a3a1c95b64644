// One player's walk through every screen against a real topten-server, in one process: splash,
// home, game selection (a swipe to the second game and back), a pack, its level list, the
// frontier level played to the end, a rating, the next level, and back twice to game selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

// Content of two games of two packs; every level asks for the same two answers.
void WriteContent(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "questions");
    std::filesystem::copy_file(std::filesystem::path(TOPTEN_CONTENT_DIR) / "languages.json",
                               folder / "languages.json");
    Json games = Json::array();
    for (int g = 0; g < 2; ++g) {
        Json packs = Json::array();
        for (int p = 0; p < 2; ++p) {
            Json levels = Json::array();
            for (int l = 0; l < 10; ++l) {
                const std::string name = std::to_string(g + 1) + "." + std::to_string(p + 1) + "." +
                                         std::to_string(l + 1);
                levels.push_back({{"Answers", {"Paris", "Rome"}},
                                  {"Question", "Two capitals " + name},
                                  {"ShortQuestion", "Capitals " + name}});
            }
            packs.push_back({{"Levels", levels}});
        }
        games.push_back({{"Packs", packs}});
    }
    std::ofstream(folder / "questions" / "English.json")
        << Json{{"GamePacks", games}, {"languageName", "English"}}.dump();
}

class NavigationWalkTest : public testing::Test {
  protected:
    void Expect(const std::string& command) {
        const Json answer = game->Send(command);
        EXPECT_EQ(answer["ok"], true) << command << " -> " << answer.dump();
    }
    bool Shown(const std::string& path) { return game->Send("view " + path)["view"]["shown"]; }
    void TypeAndSubmit(const std::string& answer) {
        for (const char letter : answer) {
            Expect(std::string("key ") + letter);
        }
        Expect("key Enter");
        Expect("wait 3");  // the random letters of a correct answer open meanwhile
    }

    ScratchDir dir;
    std::unique_ptr<HeadlessProcess> game;
};

TEST_F(NavigationWalkTest, FromTheSplashToTheNextLevelAndBackToTheGames) {
    WriteContent(dir.Path() / "content");
    server::test::ServerProcess server(dir.Path() / "server",
                                       {"--seed", (dir.Path() / "content").string()});
    ASSERT_TRUE(server.Started());
    std::string identity = server.Url();
    identity.pop_back();
    game = std::make_unique<HeadlessProcess>(
        std::vector<std::string>{"--data-dir", (dir.Path() / "data").string(), "--database",
                                 server.Url(), "--identity", identity, "--clock",
                                 "2024-05-01T10:00:00"},
        dir.Path() / "stderr");

    EXPECT_TRUE(Shown("SplashScreen"));
    ASSERT_EQ(game->Send("settle 30")["pending"], 0);
    Expect("wait 3");  // the splash's 1.5 s, then the buttons rise into place
    EXPECT_FALSE(Shown("SplashScreen"));
    EXPECT_EQ(game->State()["screen"], 0);
    EXPECT_TRUE(Shown("collectCoinsBtn"));  // a first run offers the daily reward

    Expect("tap playBtn");
    EXPECT_EQ(game->State()["screen"], 1);
    Expect("swipe 700 1000 300 1000");  // the pages follow the finger, then move one page on
    Expect("wait 0.5");
    EXPECT_EQ(game->State()["GameIndex"], 1);
    EXPECT_TRUE(Shown("pageHighlight[1]"));
    EXPECT_FALSE(Shown("pageHighlight[0]"));
    Expect("swipe 300 1000 700 1000");
    Expect("wait 0.5");
    EXPECT_EQ(game->State()["GameIndex"], 0);
    EXPECT_TRUE(Shown("page[0]/card/packGroups[0]/packBtn[0]/currentSign"));
    EXPECT_EQ(game->Send("tap packBtn[1]")["ok"], false) << "a locked pack";

    Expect("tap packBtn[0]");
    Json state = game->State();
    EXPECT_EQ(state["screen"], 2);
    EXPECT_EQ(game->Send("view gameNumberText")["view"]["text"], "Game 1");
    EXPECT_EQ(game->Send("view levelRows[0]/questionText")["view"]["text"], "CAPITALS 1.1.1");
    EXPECT_TRUE(Shown("levelRows[0]/currentLevel"));

    Expect("tap levelRows[0]");
    EXPECT_EQ(game->State()["screen"], 3);
    Expect("tap closeBtn");  // the how-to-play pop-up of a first game
    TypeAndSubmit("PARIS");
    TypeAndSubmit("ROME");
    state = game->State();
    ASSERT_EQ(state["levelCompleteOn"], true);
    EXPECT_EQ(state["levelNo"], 1) << "the level advance ran";

    Expect("tap likeBtn");
    EXPECT_EQ(game->Send("tap dislikeBtn")["ok"], false) << "one rating per level";
    EXPECT_EQ(game->Send("view rateMessage")["view"]["text"], "Thank you for your feedback");

    Expect("tap LevelCompleteScreen/nextBtn");
    state = game->State();
    EXPECT_EQ(state["screen"], 3);
    EXPECT_EQ(state["levelCompleteOn"], false);
    EXPECT_EQ(state["currentQuestion"], "Two capitals 1.1.2");

    Expect("back");
    EXPECT_EQ(game->State()["screen"], 2);
    EXPECT_TRUE(Shown("levelRows[0]/passedImage"));
    EXPECT_TRUE(Shown("levelRows[1]/currentLevel"));
    Expect("back");
    EXPECT_EQ(game->State()["screen"], 1);
    EXPECT_EQ(game->Send("screenshot " + (dir.Path() / "games.png").string())["ok"], true);
    EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
}  // namespace topten::headless::test
