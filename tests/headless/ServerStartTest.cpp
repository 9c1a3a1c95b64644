// A start against a real topten-server seeded with the shipped content: `settle` lets the
// sign-up and the downloads finish; the question data is loaded and cached, and a start level
// opens once it has arrived. Other accepted spellings come through the database, which keeps
// no empty list, and open their rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

// Starts a local server process and a game process pointed at it, then compares what the game
// reports over its protocol with the question cache it leaves on disk. Both tests take the same
// path: start the seeded server, start the game, settle, then read the state and the cache file.
// The first uses the shipped questions as they are; the second replaces one level, so that the
// spellings it types are known.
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
    // The state and the cache file depend on the downloads, so neither is read until this has
    // succeeded with nothing pending.
    const Json settled = game.Send("settle 30");
    ASSERT_EQ(settled["ok"], true);
    EXPECT_EQ(settled["pending"], 0);

    const Json state = game.State();
    EXPECT_EQ(state["questionsLoaded"], true);
    EXPECT_EQ(state["screen"], 3);
    EXPECT_EQ(state["currentAnswers"].size(), 10u);

    std::ifstream cache(data / "CurrentQuestionData.txt");
    // With exceptions off, an absent or malformed file parses to a discarded value, which is not
    // an object, so the assertion stops the test before the document is indexed.
    const Json document = Json::parse(cache, nullptr, false);
    ASSERT_TRUE(document.is_object());
    EXPECT_FALSE(document["GamePacks"].empty());
    // Compares against the running game rather than fixed names, so new shipped content does not
    // break the test.
    EXPECT_EQ(document["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"],
              state["currentAnswers"]);
}

TEST(ServerStartTest, OtherSpellingsComeThroughTheDatabaseAndTheCacheAndOpenTheirRows) {
    ScratchDir dir;
    const std::filesystem::path content = dir.Path() / "content";
    std::filesystem::create_directories(content / "questions");
    std::filesystem::copy_file(std::filesystem::path(TOPTEN_CONTENT_DIR) / "languages.json",
                               content / "languages.json");
    std::ifstream shipped(std::string(TOPTEN_CONTENT_DIR) + "/questions/English.json");
    Json english = Json::parse(shipped, nullptr, false);
    ASSERT_TRUE(english.is_object());
    const Json none = Json::array();
    // The lists run parallel to the ten answers: slot 0 belongs to Russia, slot 2 to United
    // States, and the empty list between them keeps the two aligned.
    const Json accepted = {
        {"Russian Federation"}, none, {"USA", "US"}, none, none, none, none, none, none, none};
    english["GamePacks"][0]["Packs"][0]["Levels"][0] = {
        {"Answers",
         {"Russia", "Canada", "United States", "China", "Brazil", "Australia", "India", "Argentina",
          "Kazakhstan", "Algeria"}},
        {"AcceptedAnswers", accepted},
        {"Question", "The 10 largest countries by total area"},
        {"ShortQuestion", "Largest countries"},
        {"Source", "CIA World Factbook, total area"},
        {"Year", 2023}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server is seeded from it.
    std::ofstream(content / "questions" / "English.json") << english.dump();

    server::test::ServerProcess server(dir.Path() / "server", {"--seed", content.string()});
    ASSERT_TRUE(server.Started());
    std::string identity = server.Url();
    identity.pop_back();
    const std::filesystem::path data = dir.Path() / "data";
    HeadlessProcess game({"--data-dir", data.string(), "--database", server.Url(), "--identity",
                          identity, "--clock", "2024-05-01T10:00:00", "--start-level", "0,0,0"},
                         dir.Path() / "stderr");
    ASSERT_EQ(game.Send("settle 30")["ok"], true);
    if (game.Send("view HowToPlayHelpPopUp")["view"]["shown"] == true) {
        ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    }
    // Lower case on purpose: "usa" must match the stored "USA" and open row 2, then "russian
    // federation" row 0. Canada in row 1 is not typed and must stay hidden.
    for (const char* typed : {"usa", "russian federation"}) {
        ASSERT_EQ(game.Send(std::string("type ") + typed)["ok"], true) << typed;
        ASSERT_EQ(game.Send("tap submitBtn")["ok"], true) << typed;
    }
    const Json state = game.State();
    EXPECT_EQ(state["revealed"][0], true);
    EXPECT_EQ(state["revealed"][2], true);
    EXPECT_EQ(state["revealed"][1], false);

    // The cache holds the lists up to the last one that has a spelling.
    std::ifstream cache(data / "CurrentQuestionData.txt");
    const Json cached = Json::parse(cache, nullptr, false);
    ASSERT_TRUE(cached.is_object());
    // Ten lists went in and three come back: the seven empty ones after slot 2 are gone, while the
    // empty slot 1 survives, since without it the spellings of United States would move to Canada.
    EXPECT_EQ(cached["GamePacks"][0]["Packs"][0]["Levels"][0]["AcceptedAnswers"],
              Json({{"Russian Federation"}, none, {"USA", "US"}}));
}

}  // namespace
}  // namespace topten::headless::test
