// The screen manager: the top bar of every state, the overlays' toggles, every back rule, and
// modal pop-ups that block the top bar while the settings and store overlays leave it in reach.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "screens/BackSteps.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// The top bar: settings button shown, back button shown, the back button's scale.
struct Bar {
    bool settings, back;
    float scale;
    // The comparison is exact, float scale included, so a gameplay bar equals kPlayBar only if the
    // button's scale is precisely 0.6f, with no tolerance for an animation still under way.
    bool operator==(const Bar&) const = default;
};
// GoogleTest finds this operator by argument-dependent lookup and prints both bars in words when
// an EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Bar& bar) {
    return out << "{settings " << bar.settings << ", back " << bar.back << ", scale " << bar.scale
               << "}";
}

constexpr Bar kHomeBar{true, false, 1};
constexpr Bar kListBar{false, true, 1};
constexpr Bar kPlayBar{false, true, 0.6f};

class NavigationTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each one begins at home with level 4 of
    // pack index 1 loaded as the furthest point reached. Row 4 therefore opens play, while row 2
    // counts as already passed.
    NavigationTest() {
        scene_.Start();
        scene_.Load(NumberedQuestions(2, 2), 0, 1, 4);
        scene_.ToHome();
    }

    ScreenManager& screens() { return *ScreenManager::instance; }

    // Only the x scale is read; the bar's expected values say nothing about y.
    Bar TopBar() {
        return {scene_.Find("settingBtn").activeSelf(), scene_.Find("backBtn").activeSelf(),
                scene_.Find("backBtn").localScale.x};
    }
    // This sets the static selection and changes no screen. The caller shows the gameplay screen
    // afterwards, which saves tapping through the lists.
    void Select(int game, int pack, int level) {
        GameDataManager::GameIndex = game;
        GameDataManager::levelPackIndex = pack;
        GameDataManager::levelNo = level;
    }

    ScreenScene scene_{"navigation"};
};

TEST_F(NavigationTest, EveryScreenHasItsTopBarAndBackLeadsOneStepUp) {
    EXPECT_EQ(screens().ActiveScreenIndex(), 0);
    EXPECT_EQ(TopBar(), kHomeBar);
    scene_.PressBack();  // home: nothing
    EXPECT_EQ(screens().ActiveScreenIndex(), 0);
    EXPECT_TRUE(scene_.Find("HomeScreen").activeSelf());

    // These are references, so the later checks read the buttons' current positions, while backAt
    // and shopAt below are copies taken at home before anything moves.
    const View& back = scene_.Find("backBtn");
    const View& shop = scene_.Find("shopBtn");
    const Vec3 backAt = back.localPosition, shopAt = shop.localPosition;
    ASSERT_TRUE(scene_.Tap("playBtn"));
    EXPECT_EQ(TopBar(), kListBar);
    ASSERT_TRUE(scene_.Tap("packBtn[1]"));
    EXPECT_EQ(screens().ActiveScreenIndex(), 2);
    EXPECT_EQ(TopBar(), kListBar);
    ASSERT_TRUE(scene_.Tap("levelRows[4]"));
    EXPECT_EQ(screens().ActiveScreenIndex(), 3);
    EXPECT_EQ(TopBar(), kPlayBar);
    // During play both buttons move 15 units up and 15 outwards, back to the left and shop to the
    // right.
    EXPECT_EQ(back.localPosition, (Vec3{backAt.x - 15, backAt.y + 15, 0}));
    EXPECT_EQ(shop.localPosition, (Vec3{shopAt.x + 15, shopAt.y + 15, 0}));
    // While this pop-up is open the back button can't be tapped, so the first step of the loop
    // below needs it closed.
    ASSERT_TRUE(scene_.Tap("closeBtn"));  // the how-to-play pop-up of a first game

    struct Step {
        int screenAfterBack;
        Bar bar;
    };
    // The steps run from gameplay (3) to the level list (2), game selection (1) and home (0). The
    // first one also proves that the scale returns from 0.6 to 1.
    for (const Step& step : {Step{2, kListBar}, Step{1, kListBar}, Step{0, kHomeBar}}) {
        ASSERT_TRUE(scene_.Tap("backBtn")) << step.screenAfterBack;
        EXPECT_EQ(screens().ActiveScreenIndex(), step.screenAfterBack);
        EXPECT_EQ(TopBar(), step.bar) << step.screenAfterBack;
    }
    // Exact equality shows that leaving gameplay undoes the whole shift, so repeated visits can't
    // make the buttons drift.
    EXPECT_EQ(back.localPosition, backAt);
    EXPECT_EQ(shop.localPosition, shopAt);
}

TEST_F(NavigationTest, OverlaysToggleReplaceEachOtherAndBackClosesOnlyThem) {
    struct Case {
        const char* name;
        // The function returns void because ASSERT_TRUE needs that. A failed tap leaves only the
        // lambda, and the checks in the loop still run.
        std::function<void()> open;  // from home or game selection
        int mainScreen;              // shown under the overlay
        bool settingOn, storeOn;     // after `open`
        Bar barAfterBack;
    };
    ScreenManager& s = screens();
    const Case cases[] = {
        {"settings over home", [&] { ASSERT_TRUE(scene_.Tap("settingBtn")); }, 0, true, false,
         kHomeBar},
        {"store over home", [&] { ASSERT_TRUE(scene_.Tap("shopBtn")); }, 0, false, true, kHomeBar},
        {"store over settings",
         [&] {
             ASSERT_TRUE(scene_.Tap("settingBtn"));
             ASSERT_TRUE(scene_.Tap("shopBtn"));
         },
         0, false, true, kHomeBar},
        {"settings over store",
         [&] {
             ASSERT_TRUE(scene_.Tap("shopBtn"));
             s.ShowSettingScreen();  // its button is hidden while the store is open
         },
         0, true, false, kHomeBar},
        {"store over game selection",
         [&] {
             ASSERT_TRUE(scene_.Tap("playBtn"));
             ASSERT_TRUE(scene_.Tap("shopBtn"));
         },
         1, false, true, kListBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(s.IsSettingOn(), c.settingOn);
        EXPECT_EQ(s.IsStoreOn(), c.storeOn);
        EXPECT_EQ(scene_.Find("SettingScreen").activeSelf(), c.settingOn);
        EXPECT_EQ(scene_.Find("StoreScreen").activeSelf(), c.storeOn);
        // An open overlay swaps settings for back whatever lies under it, so this bar is the same
        // for all the cases.
        EXPECT_EQ(TopBar(), (Bar{false, true, 1}));
        EXPECT_TRUE(scene_.Tappable("backBtn")) << "the top bar stays in reach";
        ASSERT_TRUE(scene_.Tap("backBtn"));
        EXPECT_FALSE(s.IsSettingOn() || s.IsStoreOn());
        // Back must take away the overlay alone. Over game selection the index stays 1, where a
        // back without the overlay would lead to 0.
        EXPECT_EQ(s.ActiveScreenIndex(), c.mainScreen);
        EXPECT_EQ(TopBar(), c.barAfterBack);
        // The next case expects to open from home, and the game selection case would otherwise
        // leave screen 1 showing.
        s.ShowHomeScreen();
        scene_.Run(1.1);  // the home buttons come to rest
    }

    // Each button twice: open, then closed again.
    ASSERT_TRUE(scene_.Tap("shopBtn"));
    ASSERT_TRUE(scene_.Tap("shopBtn"));
    EXPECT_FALSE(s.IsStoreOn());
    EXPECT_EQ(TopBar(), kHomeBar);
    // With the settings open their button gives way to back, so the second toggle can't be a tap
    // and the method is called directly.
    s.ShowSettingScreen();
    s.ShowSettingScreen();
    EXPECT_FALSE(s.IsSettingOn());
    EXPECT_EQ(TopBar(), kHomeBar);
}

TEST_F(NavigationTest, CompletingALevelClosesTheStoreAndBackLeadsToTheNewPacksList) {
    scene_.Load(NumberedQuestions(2, 2), 0, 1, 9);  // the frontier: a pack's last level
    Select(0, 1, 9);
    screens().ShowGamePlayScreen();
    scene_.Run(0.1);
    ASSERT_TRUE(scene_.Tap("closeBtn"));
    ASSERT_TRUE(scene_.Tap("shopBtn"));
    // The letter must not reach the answer: the short run gives the game time to handle the input
    // before the text is checked as still empty.
    scene_.engine().input().Text("a");  // the store lies over the keyboard
    scene_.Run(0.1);
    EXPECT_EQ(GamePlayManager::instance->GetInputTextValue(), "");
    screens().ShowLevelCompleteScreen();
    EXPECT_FALSE(screens().IsStoreOn());
    EXPECT_FALSE(scene_.Find("StoreScreen").activeSelf());
    EXPECT_TRUE(screens().IsLevelCompleteOn());
    EXPECT_TRUE(scene_.Find("GamePlayScreen").activeSelf()) << "gameplay stays under it";
    EXPECT_EQ(TopBar(), kPlayBar);
    EXPECT_FALSE(scene_.Tappable("backBtn")) << "the overlay is modal";

    // The modal overlay covers the back button, so this uses the back press itself rather than a
    // tap.
    scene_.PressBack();
    EXPECT_FALSE(screens().IsLevelCompleteOn());
    // Back from level complete skips the gameplay screen beneath it and goes straight to the level
    // list.
    EXPECT_EQ(screens().ActiveScreenIndex(), 2);
    // Pack indices start at 0 and titles at 1: finishing the last level of index 1 moves on to
    // index 2, titled "Pack 3".
    EXPECT_EQ(scene_.Find("packNumberText").text->text, "Pack 3");
    EXPECT_EQ(TopBar(), kListBar);
    scene_.PressBack();
    EXPECT_EQ(screens().ActiveScreenIndex(), 1);
}

TEST_F(NavigationTest, ModalPopUpsBlockTheTopBarAndBackClosesThePassedLevelPopUp) {
    ASSERT_TRUE(scene_.Tap("playBtn"));
    ASSERT_TRUE(scene_.Tap("packBtn[1]"));
    ASSERT_TRUE(scene_.Tap("levelRows[2]"));  // passed: its pop-up instead of play
    View& popUp = *LevelSelectionScreen::instance->LevelReopenPopUp;
    EXPECT_TRUE(popUp.activeSelf());
    EXPECT_FALSE(scene_.Tappable("backBtn"));
    EXPECT_FALSE(scene_.Tappable("levelRows[4]"));
    scene_.PressBack();
    EXPECT_FALSE(popUp.activeSelf());
    // The press was spent on the pop-up, so the level list is still the active screen.
    EXPECT_EQ(screens().ActiveScreenIndex(), 2);

    ASSERT_TRUE(scene_.Tap("levelRows[4]"));
    EXPECT_TRUE(scene_.Find("HowToPlayHelpPopUp").activeSelf());
    EXPECT_FALSE(scene_.Tappable("backBtn"));
    EXPECT_FALSE(scene_.Tappable("shopBtn"));
    ASSERT_TRUE(scene_.Tap("closeBtn"));
    EXPECT_TRUE(scene_.Tappable("backBtn"));
}

// The browser keeps one history entry per back step, so the count must be what pressing back
// really takes to reach a plain home screen.
TEST_F(NavigationTest, BackStepsCountTheBacksThatLeadHome) {
    ScreenManager& s = screens();
    // Screen 0 alone is not enough, since overlays keep the index of the screen beneath them. The
    // null checks cover a level list or pop-up that doesn't exist yet.
    auto atPlainHome = [&] {
        const View* popUp = LevelSelectionScreen::instance
                                ? LevelSelectionScreen::instance->LevelReopenPopUp
                                : nullptr;
        return s.ActiveScreenIndex() == 0 && !s.IsSettingOn() && !s.IsStoreOn() &&
               !s.IsLevelCompleteOn() && !(popUp && popUp->activeSelf());
    };
    struct Case {
        const char* name;
        std::function<void()> open;  // from a plain home screen
    };
    const Case cases[] = {
        {"home", [] {}},
        {"settings", [&] { ASSERT_TRUE(scene_.Tap("settingBtn")); }},
        {"games", [&] { ASSERT_TRUE(scene_.Tap("playBtn")); }},
        {"the restore-progress form over the settings",
         [&] {
             ASSERT_TRUE(scene_.Tap("settingBtn"));
             ASSERT_TRUE(scene_.Tap("restoreProgressBtn"));
         }},
        {"store over the level list",
         [&] {
             ASSERT_TRUE(scene_.Tap("playBtn"));
             ASSERT_TRUE(scene_.Tap("packBtn[1]"));
             ASSERT_TRUE(scene_.Tap("shopBtn"));
         }},
        {"a passed level's pop-up",
         [&] {
             ASSERT_TRUE(scene_.Tap("playBtn"));
             ASSERT_TRUE(scene_.Tap("packBtn[1]"));
             ASSERT_TRUE(scene_.Tap("levelRows[2]"));
         }},
        {"a level, its how-to-play pop-up over it",
         [&] {
             Select(0, 1, 4);
             s.ShowGamePlayScreen();
         }},
        {"level complete",
         [&] {
             Select(0, 1, 4);
             s.ShowGamePlayScreen();
             s.ShowLevelCompleteScreen();
         }},
    };
    // The entries pair with the cases by position, so a new case needs its number in the same
    // place. For the store over the level list, the backs close the store, then lead to game
    // selection and home: 3. A level with its pop-up takes one for the pop-up and three for the
    // screens: 4. Level complete takes 3, as back skips gameplay.
    const int expected[] = {0, 1, 1, 2, 3, 3, 4, 3};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        scene_.Run(0.1);
        // The count is taken before the first press, because each press changes the state it is
        // worked out from.
        const int steps = BackStepsToHome();
        EXPECT_EQ(steps, expected[index++]);
        int pressed = 0;
        // The limit of 10, well above the largest expected count of 4, ends the loop if back stops
        // leading anywhere; the comparison below then fails instead of the test hanging.
        while (!atPlainHome() && pressed < 10) {
            scene_.PressBack();
            ++pressed;
        }
        EXPECT_EQ(pressed, steps);
        scene_.Run(1.1);  // the home buttons come to rest
    }
}

}  // namespace
}  // namespace topten
