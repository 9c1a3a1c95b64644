// Completing a level moves the selection and the frontier on, empties the replay list and saves;
// the next-level press counts towards the interstitial.
#include <gtest/gtest.h>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/LevelAdvance.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Gathers the three separate statics into one value, so that a move across a pack or game is
// compared as a whole.
LevelSelection Selected() {
    return {GameDataManager::GameIndex, GameDataManager::levelPackIndex, GameDataManager::levelNo};
}

// The entry names its fields differently, but the order is the same as in Selected(): game, pack,
// level.
LevelSelection Frontier(const UserLanguageUnlockData& entry) {
    return {entry.currentGamePackIndex, entry.currentPackIndex, entry.currentLevelIndex};
}

// Indexes start at 0, with ten levels to a pack, twenty packs to a game and six games. Finishing
// {2, 19, 9} therefore carries through both limits to {3, 0, 0}, while {5, 19, 9} has no successor
// and stays.
TEST(LevelAdvanceTest, SelectionAndFrontierMoveOn) {
    struct Case {
        const char* what;
        LevelSelection completed, frontier, selectedAfter, frontierAfter;
        bool gameCompleted;
    };
    const Case cases[] = {
        {"within a pack", {0, 0, 4}, {0, 0, 4}, {0, 0, 5}, {0, 0, 5}, false},
        {"across a pack", {0, 0, 9}, {0, 0, 9}, {0, 1, 0}, {0, 1, 0}, false},
        {"across a game", {2, 19, 9}, {2, 19, 9}, {3, 0, 0}, {3, 0, 0}, false},
        {"the last level", {5, 19, 9}, {5, 19, 9}, {5, 19, 9}, {5, 19, 9}, true},
        {"a passed level", {0, 0, 3}, {1, 2, 5}, {0, 0, 4}, {1, 2, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a scene of its own, so no record or selection carries over from the case
        // before.
        PlayScene scene("advance");
        scene.Start();
        UserLanguageUnlockData& entry = scene.Progress();
        entry.currentGamePackIndex = c.frontier.game;
        entry.currentPackIndex = c.frontier.pack;
        entry.currentLevelIndex = c.frontier.level;
        // The list starts non-empty so that emptying it can be seen. It is emptied for a passed
        // level too, even though the frontier stays where it was.
        entry.UnlockedLettersIndexList = {3, 1, 0};
        // The selection is set by hand and the overlay shown directly, so no level has to be
        // played to reach the far cases.
        GameDataManager::GameIndex = c.completed.game;
        GameDataManager::levelPackIndex = c.completed.pack;
        GameDataManager::levelNo = c.completed.level;

        ScreenManager::instance->ShowLevelCompleteScreen();
        EXPECT_TRUE(ScreenManager::instance->IsLevelCompleteOn());
        EXPECT_EQ(Selected(), c.selectedAfter);
        EXPECT_EQ(Frontier(entry), c.frontierAfter);
        EXPECT_TRUE(entry.UnlockedLettersIndexList.empty());
        // The message is reserved for the last level; in the other cases the text stays empty.
        EXPECT_EQ(MessagePopUp::instance->messageText->text->text,
                  c.gameCompleted ? "Game Completed" : "");

        User stored("", 0);
        // No frame runs between showing the overlay and reading the file, so the save has to
        // happen within the completion itself and after the entry has been changed.
        ASSERT_TRUE(ReadJson(*ReadWholeFile(scene.directory() / "userData.txt"), stored).ok);
        EXPECT_EQ(CurrentProgressEntry(stored), entry);
    }
}

TEST(LevelAdvanceTest, NextLevelPressesCountTowardsTheInterstitial) {
    struct Case {
        int storedCounter;
        int presses;
        int counterAfter;
        int interstitials;
    };
    // The counter climbs to 4 and stays there, and each press that finds it at 4 asks for an
    // interstitial. From 0, six presses give 1, 2, 3, 4 and then two requests; from 4, all three
    // presses ask.
    const Case cases[] = {{0, 4, 4, 0}, {0, 6, 4, 2}, {4, 3, 4, 3}, {2, 1, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedCounter << " " << c.presses);
        PlayScene scene("counter");
        scene.WriteQuestions(UniformQuestions(1, 1, {"CAT"}));
        scene.Start();
        // Preferences belong to an engine, so one Start is needed before the value can be stored
        // and a second one to have it read back.
        scene.engine().prefs().SetInt("intervalCounter", c.storedCounter);
        scene.Start();  // the counter is read at start
        scene.Play(0, 0, 0);
        for (int press = 0; press < c.presses; ++press) {
            scene.Submit("CAT");
            ASSERT_TRUE(ScreenManager::instance->IsLevelCompleteOn());
            scene.Run(PlayScene::kFrame);  // the overlay starts before it can be pressed
            ASSERT_NE(LevelCompleteScreen::instance, nullptr);
            // Goes straight on to the next level's set-up, so the next round can submit CAT
            // without calling Play.
            LevelCompleteScreen::instance->PlayNextLevel();
            EXPECT_FALSE(ScreenManager::instance->IsLevelCompleteOn());
            EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 3);
        }
        EXPECT_EQ(scene.gameplay().intervalCounter, c.counterAfter);
        EXPECT_EQ(scene.engine().prefs().GetInt("intervalCounter"), c.counterAfter);
        // Beyond the load at initialisation, each interstitial asked for finds none and loads.
        EXPECT_EQ(scene.ads().InterstitialLoads() - 1, c.interstitials);
        // Each round advances one level. Six presses at most stay within the ten levels of pack 0,
        // so the game and pack remain 0.
        EXPECT_EQ(Selected(), (LevelSelection{0, 0, c.presses}));
    }
}

}  // namespace
}  // namespace topten
