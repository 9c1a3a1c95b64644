// Game and pack selection: pack signs and buttons against the frontier, the groups and dots of
// the games in the data, swipes anywhere on the screen and their 100-pixel threshold.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "platform/Input.h"
#include "screens/ScreenManager.h"
#include "screens/SwipeMenu.h"

namespace topten {
namespace {

// Opens the game selection screen on a chosen number of games and a chosen frontier, then reads
// signs, buttons, dots and the current page back from the views. Open goes the player's way, from
// the start through home to the play button, so a test must call it before anything else. Pages
// turn by arrow or swipe, and time has to run before Page is read; GameDataManager::GameIndex must
// follow the page.
class GameSelectionTest : public testing::Test {
  protected:
    void Open(int games, int frontierGame, int frontierPack) {
        scene_.Start();
        scene_.Load(NumberedQuestions(games, 20, 1), frontierGame, frontierPack, 0);
        scene_.ToHome();
        // A failed assertion here leaves only Open; the calling test carries on and reports its
        // own failures.
        ASSERT_TRUE(scene_.Tap("playBtn"));
        scene_.Run(0.2);
    }
    std::string Pack(int game, int pack) {
        return "packGroups[" + std::to_string(game) + "]/packBtn[" + std::to_string(pack) + "]";
    }
    // "passed", "current", "locked" or "" (no sign), and whether the button takes presses.
    std::string Sign(int game, int pack) {
        const std::string at = Pack(game, pack);
        if (scene_.Find(at + "/passedSign").activeSelf()) {
            return "passed";
        }
        if (scene_.Find(at + "/currentSign").activeSelf()) {
            return "current";
        }
        return scene_.Find(at + "/lockedSign").activeSelf() ? "locked" : "";
    }
    bool Pressable(int game, int pack) {
        return scene_.Find(Pack(game, pack)).button->interactable;
    }
    int Page() { return scene_.Find("pages").GetBehaviour<SwipeMenu>()->currentPage; }

    ScreenScene scene_{"games"};
};

TEST_F(GameSelectionTest, PacksReadPassedCurrentOrLockedFromTheFrontier) {
    for (const bool allUnlocked : {false, true}) {
        SCOPED_TRACE(allUnlocked);
        // Set before Open, which starts the scene anew for each of the two passes.
        scene_.settings.isAllLevelUnlocked = allUnlocked;
        Open(6, 1, 3);
        // With everything unlocked, packs beyond the frontier carry no sign at all instead of
        // another one.
        const char* locked = allUnlocked ? "" : "locked";
        struct Case {
            int game, pack;
            std::string sign;
        };
        // The frontier is game 1, pack 3: all that comes before it is passed, including game 0 up
        // to pack 19, the pack itself is current, and 1,4 onwards is locked.
        for (const Case& c : {Case{0, 0, "passed"}, Case{0, 19, "passed"}, Case{1, 2, "passed"},
                              Case{1, 3, "current"}, Case{1, 4, locked}, Case{1, 19, locked},
                              Case{2, 0, locked}, Case{5, 19, locked}}) {
            EXPECT_EQ(Sign(c.game, c.pack), c.sign) << c.game << "," << c.pack;
            EXPECT_EQ(Pressable(c.game, c.pack), allUnlocked || c.sign != "locked")
                << c.game << "," << c.pack;
        }
    }
}

TEST_F(GameSelectionTest, OnlyTheGamesInTheDataHaveAGroupAndADot) {
    Open(3, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const std::string index = std::string("[").append(std::to_string(i)).append("]");
        EXPECT_EQ(scene_.Find("packGroups" + index).activeSelf(), i < 3) << i;
        EXPECT_EQ(scene_.Find("dot" + index).activeSelf(), i < 3) << i;
        EXPECT_EQ(scene_.Find("page" + index).activeSelf(), i < 3) << i;
    }
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(scene_.Tap("nextPageBtn"));
        scene_.Run(0.3);
        EXPECT_EQ(Page(), std::min(page, 2)) << "no page beyond the third game";
        EXPECT_EQ(GameDataManager::GameIndex, Page());
        EXPECT_TRUE(scene_.Find("pageHighlight[" + std::to_string(Page()) + "]").activeSelf());
        // The page in view fills the viewport: the scroll view spans the three pages only.
        const std::string inView = "page[" + std::to_string(Page()) + "]";
        EXPECT_NEAR(ScreenRect(scene_.Find(inView)).x, ScreenRect(scene_.Find("pagesView")).x, 2);
    }
    ASSERT_TRUE(scene_.Tap("prevPageBtn"));
    scene_.Run(0.3);
    EXPECT_EQ(Page(), 1);
}

TEST_F(GameSelectionTest, OneGameIsOnePageWithOneDotThatNeitherSwipesNorSnaps) {
    Open(1, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        EXPECT_EQ(scene_.Find("page" + index).activeSelf(), i == 0) << i;
        EXPECT_EQ(scene_.Find("dot" + index).activeSelf(), i == 0) << i;
    }
    const Rect resting = ScreenRect(scene_.Find("page[0]"));
    const auto unmoved = [&](const char* after) {
        EXPECT_EQ(Page(), 0) << after;
        EXPECT_EQ(GameDataManager::GameIndex, 0) << after;
        EXPECT_EQ(scene_.Find("scrollbar").scrollBar->value(), 0) << after;
        EXPECT_EQ(ScreenRect(scene_.Find("page[0]")).x, resting.x) << after;
        EXPECT_TRUE(scene_.Find("pageHighlight[0]").activeSelf()) << after;
    };
    // A drag over the pages does not move them while the finger is down.
    Input& input = scene_.engine().input();
    input.PointerDown({800, 1000});
    scene_.Run(0.05);
    input.PointerMove({300, 1000});
    scene_.Run(0.05);
    unmoved("a drag held");
    input.PointerUp({300, 1000});
    scene_.Run(0.3);
    unmoved("a left swipe");
    scene_.Swipe(300, 800);
    scene_.Run(0.3);
    unmoved("a right swipe");
    ASSERT_TRUE(scene_.Tap("nextPageBtn"));
    ASSERT_TRUE(scene_.Tap("prevPageBtn"));
    scene_.Run(0.3);
    unmoved("the page buttons");
}

TEST_F(GameSelectionTest, SwipesOfMoreThanAHundredPixelsAnywhereTurnThePage) {
    Open(6, 0, 0);
    struct Case {
        float from, to, y;
        int page;
    };
    // The cases share one scene and each starts on the page the last one left, 0, 1, 2, 1, 1, so
    // their order matters.
    for (const Case& c : {Case{600, 500, 1000, 0},     // exactly 100: no swipe
                          Case{600, 499, 1000, 1},     // 101 to the left: the next page
                          Case{600, 499, 60, 2},       // over the top bar, not the pages
                          Case{499, 600, 1890, 1},     // to the right, below the pages
                          Case{500, 600, 1000, 1}}) {  // 100 to the right: none
        scene_.Swipe(c.from, c.to, c.y);
        scene_.Run(0.3);
        EXPECT_EQ(Page(), c.page) << c.from << " -> " << c.to << " at " << c.y;
        EXPECT_EQ(GameDataManager::GameIndex, c.page);
    }
}

TEST_F(GameSelectionTest, ARightSwipeOnTheFirstPageKeepsEverything) {
    Open(6, 0, 0);
    // 400 pixels to the right asks for the page before the first, which must change neither the
    // index nor the highlight.
    scene_.Swipe(300, 700);
    scene_.Run(0.5);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(GameDataManager::GameIndex, 0);
    EXPECT_TRUE(scene_.Find("pageHighlight[0]").activeSelf());
    EXPECT_FALSE(scene_.Find("pageHighlight[1]").activeSelf());
}

TEST_F(GameSelectionTest, APackSelectsItAndOpensItsList) {
    // The frontier at game 1, pack 3 makes pack 2 of that game a passed one, which takes presses.
    Open(2, 1, 3);
    ASSERT_TRUE(scene_.Tap("nextPageBtn"));
    scene_.Run(0.3);
    ASSERT_TRUE(scene_.Tap(Pack(1, 2)));
    EXPECT_EQ(GameDataManager::GameIndex, 1);
    EXPECT_EQ(GameDataManager::levelPackIndex, 2);
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
    bool logged = false;
    for (const LogLine& line : scene_.engine().log().All()) {
        // The line is logged at error level and carries the index counted from 0.
        logged |= line.level == LogLevel::Error && line.text == "Selected Pack:2";
    }
    EXPECT_TRUE(logged);
}

// On a screen on its side the neighbouring pages peek in beside the card: a tap on one of their
// packs turns to that page rather than opening the pack of that number in the game in view.
TEST_F(GameSelectionTest, APackOfAPageNotInViewTurnsToItsPage) {
    Open(3, 2, 3);
    ASSERT_TRUE(scene_.Tap("nextPageBtn"));
    scene_.Run(0.5);
    ASSERT_EQ(Page(), 1);
    for (const int game : {2, 0}) {
        SCOPED_TRACE(game);
        const int from = Page();
        ASSERT_TRUE(Pressable(game, 2));
        scene_.Find(Pack(game, 2)).button->onClick();
        scene_.Run(0.5);
        EXPECT_EQ(Page(), game > from ? from + 1 : from - 1);
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 1) << "no pack opened";
    }
}

}  // namespace
}  // namespace topten
