// The level list: rows against the frontier, short packs, English capitals, the headings, and
// the pop-up of a passed level.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Opens the level list of a chosen pack and checks each row's signs, text and press against the
// player's progress. Open starts the game, loads questions with the frontier at level 4 of pack 1
// in game 0, selects the pack and only then shows the list. It can be called again within a test
// to look at another pack. Kind sums up a row's signs and its button in one word, so that a whole
// pack can be compared as a string of letters.
class LevelSelectionTest : public testing::Test {
  protected:
    // The list of pack `pack` of game `game`, with the frontier at level 4 of game 0, pack 1.
    void Open(int game, int pack, const QuestionsData& questions = NumberedQuestions(2, 3)) {
        scene_.Start();
        scene_.Load(questions, 0, 1, 4);
        scene_.ToHome();
        // Selected before the list is shown, since the rows are filled for the selected pack.
        GameDataManager::GameIndex = game;
        GameDataManager::levelPackIndex = pack;
        ScreenManager::instance->ShowLevelSelectionScreen();
        scene_.Run(0.1);
    }
    std::string Row(int i) { return "levelRows[" + std::to_string(i) + "]"; }
    // "passed", "current" or "locked", checked against the signs, the play symbol and the button.
    std::string Kind(int i) {
        const bool passed = scene_.Find(Row(i) + "/passedImage").activeSelf();
        const bool current = scene_.Find(Row(i) + "/currentLevel").activeSelf();
        const bool play = scene_.Find(Row(i) + "/playBtnImage").activeSelf();
        // The button's own state is read as well, so a row that looks playable but takes no press
        // does not count as passed or current.
        const bool pressable = scene_.Find(Row(i)).button->interactable;
        if (passed && !current && play && pressable) {
            return "passed";
        }
        if (current && !passed && play && pressable) {
            return "current";
        }
        const bool locked = !passed && !current && !play && !pressable &&
                            scene_.Find(Row(i) + "/lockedImage").activeSelf();
        // Signs that contradict each other give "mixed". Its first letter, m, is none of p, c and
        // l, so such a row fails the comparison of the letters.
        return locked ? "locked" : "mixed";
    }
    std::string Question(int i) { return scene_.Find(Row(i) + "/questionText").text->text; }

    ScreenScene scene_{"levels"};
};

TEST_F(LevelSelectionTest, RowsArePassedUpToTheFrontierThenCurrentThenLocked) {
    struct Case {
        int game, pack;
        const char* kinds;  // one letter per row: p passed, c current, l locked
    };
    // In the frontier's own pack rows 0 to 3 are passed, 4 is current and 5 to 9 are locked. The
    // pack before it is passed throughout, and the later pack and the later game are locked
    // throughout.
    for (const Case& c : {Case{0, 1, "ppppclllll"}, Case{0, 0, "pppppppppp"},
                          Case{0, 2, "llllllllll"}, Case{1, 0, "llllllllll"}}) {
        Open(c.game, c.pack);
        std::string kinds;
        for (int i = 0; i < 10; ++i) {
            kinds += Kind(i).front();
        }
        EXPECT_EQ(kinds, c.kinds) << c.game << "," << c.pack;
    }
    // The last case left game 1, pack 0 open, and the headings count from one.
    EXPECT_EQ(scene_.Find("gameNumberText").text->text, "Game 2");
    EXPECT_EQ(scene_.Find("packNumberText").text->text, "Pack 1");
}

TEST_F(LevelSelectionTest, TheCurrentRowPlaysAndLockedRowsTakeNoPress) {
    Open(0, 1);
    // Row 5 lies just past the frontier. Its press must not be taken, and the list stays open.
    EXPECT_FALSE(scene_.Tap(Row(5)));
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
    ASSERT_TRUE(scene_.Tap(Row(4)));
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 3);
    EXPECT_EQ(GameDataManager::levelNo, 4);
}

TEST_F(LevelSelectionTest, APackOfSevenLevelsSaysTheRestAreComingInCapitals) {
    QuestionsData questions = NumberedQuestions(1, 3);
    // Leaves levels 0 to 6, so rows 7 to 9 have no question behind them.
    questions.GamePacks[0].Packs[0].Levels.resize(7);
    Open(0, 0, questions);
    EXPECT_EQ(Question(0), "SHORT 0.0.0");
    EXPECT_EQ(Question(6), "SHORT 0.0.6");
    EXPECT_EQ(Question(7), "LEVEL COMMING SOON...");
    // Pack 0 lies before the frontier, so a row counts as passed even without a level.
    EXPECT_EQ(Kind(9), "passed");
    // The row takes the press like any passed row, but with no level to show it has to give the
    // message and not the pop-up.
    ASSERT_TRUE(scene_.Tap(Row(8)));
    EXPECT_EQ(scene_.Find("MessagePopUp/messageText").text->text,
              "Data Not Available. Comming Soon!");
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
    EXPECT_FALSE(LevelSelectionScreen::instance->LevelReopenPopUp->activeSelf());

    // The language is written straight into the record, without a pick in the pop-up, so the same
    // loaded questions are shown again and only the capitals may change.
    CurrentProgressEntry(*GameDataManager::user).languageName = "German";
    GameDataManager::user->currentLanguageIndex = 3;  // other languages show the texts as stored
    ScreenManager::instance->ShowLevelSelectionScreen();
    EXPECT_EQ(Question(0), "Short 0.0.0");
    EXPECT_EQ(Question(7), "Level Comming Soon...");
}

TEST_F(LevelSelectionTest, APassedLevelOpensItsQuestionAndAnswersAndBackClosesThem) {
    Open(0, 1);
    ASSERT_TRUE(scene_.Tap(Row(2)));
    LevelSelectionScreen& screen = *LevelSelectionScreen::instance;
    EXPECT_TRUE(screen.LevelReopenPopUp->activeSelf());
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2) << "no gameplay";
    EXPECT_EQ(screen.questionText->text->text, "QUESTION 0.1.2");
    EXPECT_EQ(screen.answersText[0]->text->text, "Ann 0.1.2") << "answers as stored";
    EXPECT_EQ(screen.answersText[1]->text->text, "Bob");
    // A line without an answer has to be blank.
    EXPECT_EQ(screen.answersText[2]->text->text, "");
    scene_.PressBack();
    EXPECT_FALSE(screen.LevelReopenPopUp->activeSelf());
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);

    // A second passed level replaces the question of the first, 0.1.2 by 0.1.3, and the close
    // button shuts the pop-up just as back did.
    ASSERT_TRUE(scene_.Tap(Row(3)));
    EXPECT_EQ(screen.questionText->text->text, "QUESTION 0.1.3");
    ASSERT_TRUE(scene_.Tap("closePopUpBtn"));
    EXPECT_FALSE(screen.LevelReopenPopUp->activeSelf());
}

TEST_F(LevelSelectionTest, WithEveryLevelUnlockedEveryRowPlays) {
    // Set before Open, which starts the game. Pack 2 lies past the frontier, so without the
    // setting its rows would all be locked.
    scene_.settings.isAllLevelUnlocked = true;
    Open(0, 2);
    EXPECT_FALSE(scene_.Find(Row(0) + "/playBtnImage").activeSelf()) << "still no sign";
    EXPECT_FALSE(scene_.Find(Row(0) + "/lockedImage").activeSelf());
    // The row shows neither a play symbol nor a lock, yet a press on it has to start level 6.
    ASSERT_TRUE(scene_.Tap(Row(6)));
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 3);
    EXPECT_EQ(GameDataManager::levelNo, 6);
}

}  // namespace
}  // namespace topten
