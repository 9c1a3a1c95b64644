// Playing a level through the scene: set-up, typed answers, random-letter batches and completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// The tests differ in their answers, so there is no common SetUp: each calls StartWith first, then
// Play with game, pack and level, all counted from 0.
class LevelPlayTest : public testing::Test {
  protected:
    // Every level of two games of two packs has these answers.
    void StartWith(const std::vector<std::string>& answers) {
        // The questions must be on disk before Start, which loads them; a file written later would
        // not be seen by this run.
        scene_.WriteQuestions(UniformQuestions(2, 2, answers));
        scene_.Start();
    }

    std::string Message() const { return MessagePopUp::instance->messageText->text->text; }

    PlayScene scene_;
};

TEST_F(LevelPlayTest, SetUpShowsOnlyTheRowsThatHaveAnAnswer) {
    StartWith({"CAT", "SAN MARINO", "EMU"});
    scene_.Play(0, 0, 0);
    GamePlayManager& gameplay = scene_.gameplay();
    EXPECT_EQ(gameplay.questionText->text->text, "THE 10 SMALLEST COUNTRIES");
    EXPECT_EQ(gameplay.newInputText->text->text, "|");
    ASSERT_EQ(gameplay.currentAnswers.size(), 3u);
    for (std::size_t i = 0; i < gameplay.answersList.size(); ++i) {
        // The scene has more rows than this level has answers; those past the third must be
        // switched off, not left standing empty.
        EXPECT_EQ(gameplay.answersList[i]->view().activeSelf(), i < 3) << i;
    }
    // Closed letters show as underscores, while the blank of SAN MARINO shows from the start.
    EXPECT_EQ(scene_.RowShown(1), "___ ______");
    EXPECT_EQ(scene_.Pool(), 3u + 9u + 3u);  // the blank is open and never pooled
    EXPECT_TRUE(gameplay.isLastUnlocedLevel);

    for (const char* answer : {"cat", "san marino", "EMU"}) {
        scene_.Submit(answer);
    }
    EXPECT_TRUE(ScreenManager::instance->IsLevelCompleteOn());
    // Completing level 0 moves the selection on to level 1.
    EXPECT_EQ(GameDataManager::levelNo, 1);
}

TEST_F(LevelPlayTest, HowToPlayShowsByItselfOnlyOnTheFirstSetUp) {
    StartWith({"CAT"});
    scene_.Play(0, 0, 1);
    View& popUp = *scene_.gameplay().HowToPlayHelpPopUp;
    EXPECT_TRUE(popUp.activeSelf());
    scene_.gameplay().HideHowToPlayHelpPopUp();
    scene_.Play(0, 0, 1);
    EXPECT_FALSE(popUp.activeSelf());
    // Starting again keeps the files, so this checks that the pop-up's first showing is remembered
    // on disk and not just in memory. From here the pop-up is fetched anew, as the reference above
    // was taken in the earlier run.
    scene_.Start();  // a later run of the game
    scene_.Play(0, 0, 1);
    EXPECT_FALSE(scene_.gameplay().HowToPlayHelpPopUp->activeSelf());
    scene_.gameplay().ShowHowToPlayHelpPopUp(true);
    EXPECT_TRUE(scene_.gameplay().HowToPlayHelpPopUp->activeSelf());
}

TEST_F(LevelPlayTest, TypedAnswersAreMatchedWithinTheAnswersTolerance) {
    // A miss keeps the trimmed, upper-cased text in the input so the player can mend it; a hit
    // empties the line.
    struct Case {
        const char* typed;
        int revealedRow;  // -1: a miss
        const char* inputAfter;
    };
    // The edits allowed grow with the answer's length: none for the four letters of PERU, one for
    // FRANCE and FRANCES, two for the twelve characters of VATICAN CITY. VATCANCTY lacks an I, the
    // blank and another I, three edits, and so misses.
    const Case cases[] = {
        {"peru", 0, ""},
        {"PERO", -1, "PERO"},           // four letters: exact only
        {"  FRANCE ", 1, ""},           // blanks never count
        {"  FRANSEZ ", -1, "FRANSEZ"},  // two edits from a six-letter answer; trimmed
        {"FRANCEZ", 1, ""},             // rows 1 and 2 both accept it: the upper row wins
        {"vaticancity", 3, ""},         // the blank counts as a character
        {"VATICANCTY", 3, ""},          // two edits for twelve characters
        {"VATCANCTY", -1, "VATCANCTY"},
        {"", -1, ""},
    };
    StartWith({"PERU", "FRANCE", "FRANCES", "VATICAN CITY", "SAN MARINO"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Setting the level up again closes the row that the last case opened. The sound count
        // runs on across cases, which is why the check below compares it with its value before the
        // answer.
        scene_.Play(1, 0, 0);
        const int wrongBefore = scene_.Played("wrongAnswer");
        scene_.Submit(c.typed);
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(scene_.RowRevealed(row), row == c.revealedRow) << row;
        }
        EXPECT_EQ(scene_.Played("wrongAnswer") - wrongBefore, c.revealedRow < 0 ? 1 : 0);
        EXPECT_EQ(scene_.Input(), c.inputAfter);
    }
}

TEST_F(LevelPlayTest, AnAnswerOfARevealedRowChangesNothingButTheInput) {
    StartWith({"PERU", "FRANCE", "FRANCES"});
    scene_.Play(1, 0, 0);
    scene_.Submit("FRANCE");
    // Taken before the batch that FRANCE starts can land, which at 0.3 s a letter takes 1.8 s, so
    // a repeat that opened anything would show in the pool.
    const std::size_t pool = scene_.Pool();
    scene_.Submit("france");  // exactly the open row, though one edit from the closed one
    EXPECT_TRUE(scene_.Logged(LogLevel::Error, "Answer Already Found"));
    EXPECT_FALSE(scene_.RowRevealed(2));
    EXPECT_EQ(scene_.Pool(), pool);
    EXPECT_EQ(scene_.Played("correctAnswer"), 1);
    EXPECT_EQ(scene_.Input(), "");
    EXPECT_TRUE(scene_.Logged(LogLevel::Error, "Total Letter Count:" + std::to_string(pool)));
}

TEST_F(LevelPlayTest, ATypoNearAnOpenAndAClosedRowOpensTheClosedOne) {
    StartWith({"PERU", "FRANCE", "FRANCES"});
    scene_.Play(1, 0, 0);
    scene_.Submit("FRANCE");
    // One edit from both the open FRANCE and the closed FRANCES. Between two closed rows the upper
    // one wins, but a closed row goes before an open one even when it lies lower.
    scene_.Submit("FRANCEZ");
    EXPECT_TRUE(scene_.RowRevealed(2));
    EXPECT_EQ(scene_.Played("correctAnswer"), 2);
    EXPECT_FALSE(scene_.Logged(LogLevel::Error, "Answer Already Found"));
    scene_.Submit("FRANCEZ");  // now only open rows are near it
    EXPECT_TRUE(scene_.Logged(LogLevel::Error, "Answer Already Found"));
    EXPECT_EQ(scene_.Played("correctAnswer"), 2);
    // Finding only open rows counts neither as a miss nor as a new answer, so neither sound plays.
    EXPECT_EQ(scene_.Played("wrongAnswer"), 0);
}

TEST_F(LevelPlayTest, BatchSizeFollowsThePoolAndThePack) {
    struct Case {
        int poolAfterAnswer;
        int pack;  // pack 0 of game 0 is the first pack
        int opened;
    };
    // A pool of 3 or fewer opens nothing and one of 4 to 9 opens a single letter; at 10 the first
    // pack opens 4 and the other pack 3.
    const Case cases[] = {{3, 0, 0}, {4, 0, 1}, {9, 0, 1}, {10, 0, 4},
                          {3, 1, 0}, {4, 1, 1}, {9, 1, 1}, {10, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pool " << c.poolAfterAnswer << " pack " << c.pack);
        PlayScene scene("pool");  // a fresh installation
        // The second answer is as long as the wanted pool: once CAT is found, its letters are the
        // only ones still closed.
        scene.WriteQuestions(UniformQuestions(
            2, 2, {"CAT", std::string("ABCDEFGHIJ").substr(0, c.poolAfterAnswer)}));
        scene.Start();
        scene.Play(0, c.pack, 0);
        scene.Submit("CAT");
        ASSERT_EQ(scene.Pool(), static_cast<std::size_t>(c.poolAfterAnswer));
        // CAT has three letters, so its batch lands at 0.9 s: nothing may have opened by 0.8 s,
        // and all of it must have by 1.0 s.
        scene.Run(0.8);  // the batch waits 0.3 s per letter of the answer
        EXPECT_EQ(scene.Pool(), static_cast<std::size_t>(c.poolAfterAnswer));
        scene.Run(0.2);
        EXPECT_EQ(scene.Pool(), static_cast<std::size_t>(c.poolAfterAnswer - c.opened));
        // When no letter is opened the field keeps its starting value of 5, so it does not show 0.
        EXPECT_EQ(scene.gameplay().lettersToUnlockOnCorrectAnswer, c.opened ? c.opened : 5);
    }
}

TEST_F(LevelPlayTest, ABatchLargerThanThePoolOpensEveryLetterAndCompletesOnce) {
    StartWith({"CAT", "AB"});
    scene_.Play(0, 0, 0);
    scene_.Submit("CAT");
    // Only A and B are still closed, fewer than either number asks for. The call must stop when
    // the pool is empty, and it opens the letters at once, with no frames run in between.
    scene_.gameplay().UnlockRandomLetters(5, 50);
    EXPECT_EQ(scene_.Pool(), 0u);
    EXPECT_EQ(scene_.RowShown(1), "AB");
    EXPECT_TRUE(scene_.RowRevealed(1));
    EXPECT_EQ(GameDataManager::levelNo, 1);
    EXPECT_EQ(scene_.Played("levelComplete"), 1);
}

TEST_F(LevelPlayTest, CompletionIsReportedOncePerSetUp) {
    StartWith({"CAT", "ABCDEFGH"});
    scene_.Play(0, 0, 0);
    scene_.Submit("CAT");       // starts a batch that waits 0.9 s
    scene_.Submit("ABCDEFGH");  // completes the level before it lands
    EXPECT_EQ(GameDataManager::levelNo, 1);
    // Long enough for CAT's batch to come due with the pool already empty. Neither that nor the
    // direct check after it may report the level again, which would move levelNo on to 2.
    scene_.Run(1.5);
    scene_.gameplay().CheckGameComplete();
    EXPECT_EQ(GameDataManager::levelNo, 1);
    EXPECT_EQ(scene_.Played("levelComplete"), 1);

    scene_.Play(0, 0, 1);  // the next level reports its own completion
    scene_.Submit("CAT");
    scene_.Submit("ABCDEFGH");
    EXPECT_EQ(GameDataManager::levelNo, 2);
}

TEST_F(LevelPlayTest, APendingBatchDoesNotReachTheNextSetUp) {
    StartWith({"CAT", "ABCDEFGH"});
    scene_.Play(0, 1, 0);  // not the frontier, so nothing is replayed either
    scene_.Submit("CAT");
    scene_.Play(0, 1, 0);
    scene_.Run(1.5);
    // All 3 + 8 letters are closed again. The old batch would have landed at 0.9 s and opened a
    // letter, so 11 after 1.5 s shows that the new set-up dropped it.
    EXPECT_EQ(scene_.Pool(), 11u);
    EXPECT_EQ(scene_.RowShown(1), "________");
}

TEST_F(LevelPlayTest, ASelectionTheDataLacksSetsUpNoLevel) {
    struct Case {
        bool questions;
        int game, pack, level;
        ScreenManager::ScreenID backTo;
    };
    using ScreenID = ScreenManager::ScreenID;
    // A level the pack lacks leads back to the level list, since its game and pack do exist; a
    // missing game, pack or question file leads home.
    const Case cases[] = {
        {false, 0, 0, 0, ScreenID::HomeScreen}, {true, 0, 0, 12, ScreenID::LevelSelectScreen},
        {true, 0, 2, 0, ScreenID::HomeScreen},  {true, 2, 0, 0, ScreenID::HomeScreen},
        {true, -1, 0, 0, ScreenID::HomeScreen}, {true, 0, 0, -1, ScreenID::LevelSelectScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.questions << " " << c.game << "," << c.pack << "," << c.level);
        // Removing the file first keeps the cases independent of their order, as one without
        // questions must not find the file of the case before. Start comes after, so that it loads
        // what is there now.
        std::filesystem::remove(scene_.directory() / "CurrentQuestionData.txt");
        if (c.questions) {
            scene_.WriteQuestions(UniformQuestions(2, 2, {"CAT"}));
        }
        scene_.Start();
        scene_.Play(c.game, c.pack, c.level);
        EXPECT_EQ(Message(), "Data Not Available. Comming Soon!");
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), static_cast<int>(c.backTo));
        EXPECT_TRUE(scene_.gameplay().currentAnswers.empty());
        // With no answers, a check that all of them are found would hold trivially, so an empty
        // level must be told apart from a finished one.
        scene_.gameplay().CheckGameComplete();
        EXPECT_FALSE(ScreenManager::instance->IsLevelCompleteOn());
    }
}

// Handed a level without answers (a document that skipped the cache's checks), the set-up reports
// it and neither completes the level nor touches the record.
TEST_F(LevelPlayTest, ALevelWithoutAnswersIsNeverCompleted) {
    StartWith({"CAT"});
    // Puts an opened letter in the record so there is something to lose; the copy taken next is
    // compared with it at the end.
    scene_.Progress().UnlockedLettersIndexList = {0};
    const UserLanguageUnlockData before = scene_.Progress();
    // Emptied in memory after Start has loaded the data, so the checks made on loading do not
    // catch it.
    GameDataManager::questionsData->GamePacks[0].Packs[0].Levels[0].Answers.clear();
    scene_.Play(0, 0, 0);
    // Gives anything the set-up might have delayed the time to run before the checks.
    scene_.Run(1);
    EXPECT_FALSE(ScreenManager::instance->IsLevelCompleteOn());
    EXPECT_EQ(Message(), "Data Not Available. Comming Soon!");
    EXPECT_EQ(scene_.Progress(), before);
}

}  // namespace
}  // namespace topten
