// `type` and the power-ups through the protocol: whole answers typed on the on-screen keys, a
// miss, each power-up, the level completed; a character no key carries changes nothing.
#include <gtest/gtest.h>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

// Plays one level from its first answer to its completion in a single game process that the
// constructor starts on a seeded document. The steps build on each other: rows opened by typing or
// by a power-up stay open, and the coin checks all count from one balance read before the first
// power-up. Revealed asks the process afresh on each call, so it reflects the latest command.
class TypeCommandTest : public testing::Test {
  protected:
    TypeCommandTest() {
        SeedQuestionDocument(dir_.Path() / "data");
        std::vector<std::string> options = OfflineOptions(dir_.Path() / "data");
        options.insert(options.end(), {"--start-level", "0,0,0"});
        game_ = std::make_unique<HeadlessProcess>(options, dir_.Path() / "stderr");
    }

    bool Revealed(std::size_t row) { return game_->State()["revealed"][row].get<bool>(); }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the answer is
    // streamed to show which submission failed.
    void Submit(const std::string& answer) {
        ASSERT_EQ(game_->Send("type " + answer)["ok"], true) << answer;
        ASSERT_EQ(game_->Send("tap submitBtn")["ok"], true) << answer;
    }

    // Declared before game_ and so destroyed after it: the process object goes first, then the
    // directory it works in.
    ScratchDir dir_;
    std::unique_ptr<HeadlessProcess> game_;
};

TEST_F(TypeCommandTest, AnswersTypedOnTheKeysAMissEachPowerUpAndTheLevelCompleted) {
    const Json covered = game_->Send("type monaco");  // the how-to-play pop-up is up
    EXPECT_EQ(covered["ok"], false);
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos);
    ASSERT_EQ(game_->Send("tap closeBtn")["ok"], true);

    const Json typed = game_->Send("type Vatican City");
    EXPECT_EQ(typed["typed"], "VATICAN CITY");
    EXPECT_EQ(game_->State()["input"], "VATICAN CITY");
    ASSERT_EQ(game_->Send("tap submitBtn")["ok"], true);
    EXPECT_TRUE(Revealed(0));

    // Drops the lines logged so far, so the sounds found below come from the missed answer.
    game_->Send("log");
    Submit("qwerty");
    EXPECT_FALSE(Revealed(1));
    EXPECT_EQ(game_->State()["input"], "QWERTY");  // a miss keeps what was typed
    const std::string heard = game_->Send("log").dump();
    EXPECT_NE(heard.find("sound: wrongAnswer"), std::string::npos) << heard;
    EXPECT_NE(heard.find("sound: keyboardTypeSound"), std::string::npos) << heard;
    ASSERT_EQ(game_->Send("tap key_clear")["ok"], true);

    // The second text starts with letters that have keys, yet the input must stay empty: the whole
    // text is checked before the first letter is typed. The input was cleared above, so a leftover
    // QWERTY cannot blur this.
    for (const char* text : {"7", "nauru!"}) {
        const Json refused = game_->Send(std::string("type ") + text);
        EXPECT_EQ(refused["ok"], false);
        EXPECT_EQ(refused["error"], std::string("no key of the shown keyboard types \"") +
                                        (text[0] == '7' ? "7" : "!") + "\"");
        EXPECT_EQ(game_->State()["input"], "");
    }

    const Json before = game_->State();
    const int coins = before["coins"].get<int>();
    const int pool = before["pool"].get<int>();
    ASSERT_EQ(game_->Send("tap power1Btn")["ok"], true);
    ASSERT_EQ(game_->Send("tap power2Btn")["ok"], true);
    Json after = game_->State();
    // The first two power-ups together cost 3 coins and take 9 from the pool. The third costs
    // nothing until a row is chosen, so cancelling it below leaves the balance at coins - 3.
    EXPECT_EQ(after["coins"], coins - 3);
    EXPECT_EQ(after["pool"], pool - 9);

    ASSERT_EQ(game_->Send("tap power3Btn")["ok"], true);
    EXPECT_EQ(game_->State()["isPower3Active"], true);
    EXPECT_EQ(game_->Send("type a")["ok"], false);  // the overlay covers the keyboard
    ASSERT_EQ(game_->Send("tap power3CancelBtn")["ok"], true);
    EXPECT_EQ(game_->State()["coins"], coins - 3);

    // Every row but the last one still hidden is typed; power-up 3 opens that one.
    std::vector<std::size_t> hidden;
    // The rows are asked for rather than assumed, since row 0 is already open and the power-ups
    // may have opened others.
    for (std::size_t row = 0; row < kSmallestCountries.size(); ++row) {
        if (!Revealed(row)) {
            hidden.push_back(row);
        }
    }
    ASSERT_FALSE(hidden.empty());
    // Written as i + 1 < size because size() - 1 would wrap around on an empty unsigned size. With
    // hidden rows 2, 5 and 9, it submits 2 and 5 and leaves 9.
    for (std::size_t i = 0; i + 1 < hidden.size(); ++i) {
        if (!Revealed(hidden[i])) {
            Submit(kSmallestCountries[hidden[i]]);
        }
    }
    ASSERT_FALSE(Revealed(hidden.back()));
    ASSERT_EQ(game_->Send("tap power3Btn")["ok"], true);
    const std::string row = "answersList[" + std::to_string(hidden.back()) + "]/button";
    ASSERT_EQ(game_->Send("tap " + row)["ok"], true);
    after = game_->State();
    // 3 for the first two power-ups and 3 for this one; the typed answers changed the balance by
    // nothing.
    EXPECT_EQ(after["coins"], coins - 6);
    EXPECT_EQ(after["levelCompleteOn"], true);
    EXPECT_EQ(after["isPower3Active"], false);
}

}  // namespace
}  // namespace topten::headless::test
