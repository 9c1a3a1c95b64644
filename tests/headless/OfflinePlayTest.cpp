// An offline game driven through the protocol: answers typed with physical keys and submitted
// with the submit button, the revealed letters kept in the player file and restored by the next
// process on the same data directory.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

class OfflinePlayTest : public testing::Test {
  protected:
    void SetUp() override { SeedQuestionDocument(dir_.Path() / "data"); }

    std::unique_ptr<HeadlessProcess> Start(const std::string& name) {
        std::vector<std::string> options = OfflineOptions(dir_.Path() / "data");
        options.insert(options.end(), {"--start-level", "0,0,0"});
        return std::make_unique<HeadlessProcess>(options, dir_.Path() / (name + ".stderr"));
    }

    static void Type(HeadlessProcess& game, const std::string& text) {
        for (char c : text) {
            ASSERT_EQ(game.Send(c == ' ' ? "key Space" : std::string("key ") + c)["ok"], true);
        }
    }

    // What every tile of every played row shows, row by row.
    static std::vector<std::string> Tiles(HeadlessProcess& game) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < kSmallestCountries.size(); ++i) {
            const Json layout =
                game.Send("tree answersList[" + std::to_string(i) + "]/answerLayout")["tree"];
            std::string shown;
            for (const Json& tile : layout["children"]) {
                shown += tile.value("text", "?");
            }
            rows.push_back(shown);
        }
        return rows;
    }

    ScratchDir dir_;
};

TEST_F(OfflinePlayTest, HitMissAndNearMissThenTheNextProcessReopensTheLetters) {
    std::vector<std::string> tilesBefore;
    int poolBefore = 0;
    {
        auto game = Start("first");
        Json state = game->State();
        ASSERT_EQ(state["screen"], 3) << "the gameplay screen is shown at once";
        EXPECT_EQ(state["questionsLoaded"], true);
        EXPECT_EQ(state["currentAnswers"], Json(kSmallestCountries));
        const int poolAtStart = state["pool"];
        EXPECT_GT(poolAtStart, 80);

        // The how-to-play pop-up of a first game lies over the button.
        const Json covered = game->Send("tap submitBtn");
        EXPECT_EQ(covered["ok"], false);
        EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos);
        EXPECT_EQ(game->Send("tap closeBtn")["ok"], true);

        // A hit: lower-case keys type upper-case letters.
        Type(*game, "monaco");
        EXPECT_EQ(game->State()["input"], "MONACO");
        const Json tap = game->Send("tap submitBtn");
        EXPECT_EQ(tap["ok"], true);
        EXPECT_EQ(tap["hit"], "Screens/GamePlayScreen/controlsArea/submitBtn");
        state = game->State();
        EXPECT_EQ(state["revealed"][1], true);
        EXPECT_EQ(state["input"], "");
        const int poolAfterHit = state["pool"];
        EXPECT_EQ(poolAfterHit, poolAtStart - 6);
        // The random letters of a correct answer follow after a wait.
        game->Send("wait 3");
        const int poolAfterBatch = game->State()["pool"];
        EXPECT_LT(poolAfterBatch, poolAfterHit);

        // A miss keeps the typed text and opens nothing; Backspace clears it.
        Type(*game, "paris");
        EXPECT_EQ(game->Send("tap submitBtn")["ok"], true);
        state = game->State();
        EXPECT_EQ(state["input"], "PARIS");
        EXPECT_EQ(state["pool"], poolAfterBatch);
        EXPECT_EQ(std::count(state["revealed"].begin(), state["revealed"].end(), true), 1);
        for (int i = 0; i < 5; ++i) {
            game->Send("key Backspace");
        }
        EXPECT_EQ(game->State()["input"], "");

        // One edit off a six-letter answer is within its tolerance; Enter submits too.
        Type(*game, "tuvalo");
        game->Send("key Enter");
        game->Send("wait 3");
        state = game->State();
        EXPECT_EQ(state["revealed"][3], true);
        EXPECT_EQ(state["input"], "");
        poolBefore = state["pool"];
        EXPECT_LT(poolBefore, poolAfterBatch);

        // Every letter opened on the frontier level is in the player file.
        std::ifstream file(dir_.Path() / "data" / "userData.txt");
        const Json record = Json::parse(file, nullptr, false);
        ASSERT_TRUE(record.is_object());
        const Json& opened = record["userLanguageUnlockDatas"][0]["UnlockedLettersIndexList"];
        EXPECT_EQ(static_cast<int>(opened.size()), poolAtStart - poolBefore);
        EXPECT_EQ(state["user"], record);

        tilesBefore = Tiles(*game);
        EXPECT_EQ(tilesBefore[1], "MONACO");
        EXPECT_EQ(game->Send("quit")["ok"], true);
        EXPECT_EQ(game->Finish(), 0);
    }
    auto again = Start("second");
    again->Send("wait 2");
    const Json state = again->State();
    EXPECT_EQ(state["pool"], poolBefore);
    EXPECT_EQ(state["revealed"][1], true);
    EXPECT_EQ(state["revealed"][3], true);
    EXPECT_EQ(Tiles(*again), tilesBefore);
    EXPECT_EQ(again->Send("view HowToPlayHelpPopUp")["view"]["shown"], false)
        << "the pop-up shows by itself only once";
}

}  // namespace
}  // namespace topten::headless::test
