// The scene: its views under the names the automation addresses, its start order, its bindings,
// the top bar on the gameplay screen, the message banner, and a clean teardown.
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "scene/GameSettings.h"
#include "scene/InstanceSlots.h"
#include "screens/GamePlayScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"
#include "screens/SplashScreen.h"
#include "support/GameRun.h"
#include "support/ViewPath.h"

namespace topten {
namespace {

// Starts the whole game scene for each test and checks it from outside, by view paths, screen
// rectangles and the managers' instance pointers. Find and Tap are the way in: one resolves a path
// from the engine's root, the other sends a press and release through the engine's input and runs
// a frame. Changes made by a test become visible as frames run, so checks on layout or animation
// come after a Frame or Run. The last test stops the scene and builds a second one in the same
// run.
constexpr double kFrame = 1.0 / 60;

class SceneTest : public testing::Test {
  protected:
    SceneTest() {
        // The balance that the wallet test expects in the player record and in the top bar. The
        // settings stay in a member because the teardown test starts its second scene from them.
        settings_.initialCoins = 13;
        test::GameRunSetup setup;
        setup.settings = settings_;
        run_.Start(std::move(setup));
        SplashScreen::instance->Skip();  // its shade would take every tap
    }

    // A missing view is recorded as a failure without stopping the test, and the root is returned
    // in its place so that the caller still has a valid reference.
    View& Find(const std::string& path) {
        View* view = test::FindByPath(run_.engine().root(), path);
        EXPECT_NE(view, nullptr) << path;
        return view ? *view : run_.engine().root();
    }

    // Aims at the centre of the view as it is placed at the time of the call, so any frame that
    // moves the view has to run first. The frame at the end lets the tap take effect before the
    // next check.
    void Tap(const std::string& path) {
        const Rect rect = ScreenRect(Find(path));
        const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        run_.engine().input().PointerDown(centre);
        run_.engine().input().PointerUp(centre);
        run_.engine().Frame(kFrame);
    }

    void Run(double seconds) { run_.Run(seconds); }

    GameSettings settings_;
    test::GameRun run_;
};

TEST_F(SceneTest, ViewsCarryTheNamesTheAutomationUses) {
    for (const char* path : {"GamePlayScreen",
                             "GamePlayScreen/questionText",
                             "GamePlayScreen/newInputText",
                             "GamePlayScreen/submitBtn",
                             "PopUps/HowToPlayHelpPopUp",
                             "HowToPlayHelpPopUp/closeBtn",
                             "answersList[0]/answerLayout",
                             "answersList[9]/button",
                             "HomeScreen",
                             "GameSelectionScreen",
                             "LevelSelectionScreen",
                             "SettingScreen",
                             "StoreScreen",
                             "LevelCompleteScreen/nextBtn",
                             "settingBtn",
                             "backBtn",
                             "shopBtn",
                             "coinValueTextTop",
                             "MessagePopUp/messageText",
                             "power1Btn",
                             "power2Btn",
                             "power3Btn",
                             "power3Bg/power3MessageText",
                             "power3Bg/power3CancelBtn",
                             "keyboardList[0]/key_Q",
                             "keyboardList[0]/pageKey",
                             "keyboardList[7]/key_Ж",
                             "keyboardList[7]/key_delete",
                             "keyboardList[7]/key_clear",
                             "keyboardList[7]/key_space"}) {
        Find(path);
    }
    // Asked of the root directly, because the fixture's Find would report null as a failure.
    // Together with the paths above, this makes 9 the last answer row and 7 the last keyboard.
    EXPECT_EQ(run_.engine().root().Find("answersList[10]"), nullptr);
    EXPECT_EQ(run_.engine().root().Find("keyboardList[8]"), nullptr);
}

TEST_F(SceneTest, TheWalletStartsBeforeThePlayerRecordIsBuilt) {
    // Stops the test when there is no record, since the next line dereferences it.
    ASSERT_TRUE(GameDataManager::user);
    // The record can take over the wallet's 13 coins only if the wallet has started first.
    EXPECT_EQ(GameDataManager::user->coins, 13);
    EXPECT_EQ(Find("coinValueTextTop").text->text, "13");
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 0);
    EXPECT_TRUE(Find("HomeScreen").activeSelf());
    EXPECT_FALSE(Find("GamePlayScreen").activeSelf());
}

TEST_F(SceneTest, GameplayReadsTopToBottomAndTheTopBarShrinks) {
    GameDataManager::questionsData.emplace();
    Level level;
    level.Question = "Largest oceans";
    level.Answers = {"PACIFIC", "ATLANTIC", "INDIAN"};
    // One level with three answers, at index 0 of one pack, is in place before the gameplay screen
    // is shown.
    GameDataManager::questionsData->GamePacks.resize(1);
    GameDataManager::questionsData->GamePacks[0].Packs.resize(1);
    GameDataManager::questionsData->GamePacks[0].Packs[0].Levels = {level};
    View& back = Find("backBtn");
    View& shop = Find("shopBtn");
    // These are copies, because back and shop refer to live views whose positions change with the
    // screen.
    const Vec3 backAt = back.localPosition, shopAt = shop.localPosition;

    ScreenManager::instance->ShowGamePlayScreen();
    run_.engine().Frame(kFrame);
    EXPECT_EQ(back.localPosition, (Vec3{backAt.x - 15, backAt.y + 15, 0}));
    EXPECT_EQ(shop.localPosition, (Vec3{shopAt.x + 15, shopAt.y + 15, 0}));
    EXPECT_FLOAT_EQ(back.localScale.x, 0.6f);
    EXPECT_FALSE(Find("settingBtn").activeSelf());
    EXPECT_TRUE(back.activeSelf());

    // Starts at the question's own top, so the first pass compares that view with itself. From
    // then on a view must begin at or below the bottom of the one before it, with y growing
    // downwards, and end no lower than 1920.
    float previousBottom = ScreenRect(Find("GamePlayScreen/questionText")).y;
    for (const char* path :
         {"GamePlayScreen/questionText", "answersList[0]", "answersList[1]", "answersList[2]",
          "newInputText", "power1Btn", "keyboardList[0]/key_Q", "keyboardList[0]/key_A",
          "keyboardList[0]/key_Z", "keyboardList[0]/key_space"}) {
        const Rect rect = ScreenRect(Find(path));
        EXPECT_GE(rect.y, previousBottom) << path;
        EXPECT_LE(rect.y + rect.height, 1920) << path;
        previousBottom = rect.y + rect.height;
    }
    const Rect input = ScreenRect(Find("inputPanel")), submit = ScreenRect(Find("submitBtn"));
    EXPECT_EQ(submit.y, input.y);
    EXPECT_GT(submit.x, input.x + input.width);
    EXPECT_LE(submit.x + submit.width, 1080);
    // ATLANTIC, the answer at index 1, has eight letters, so index 7 is the place of its last one;
    // that tile must lie strictly inside the row.
    const Rect tile = ScreenRect(Find("answersList[1]/letterList[7]"));
    const Rect row = ScreenRect(Find("answersList[1]"));
    EXPECT_GT(tile.x, row.x);
    EXPECT_LT(tile.x + tile.width, row.x + row.width);

    Tap("closeBtn");  // the first set-up showed the how-to-play pop-up
    EXPECT_FALSE(Find("HowToPlayHelpPopUp").activeSelf());
    // Typed in lower case, yet it has to reveal INDIAN, the answer at index 2.
    GamePlayManager::instance->SetInputTextValue("indian");
    Tap("submitBtn");
    EXPECT_TRUE(GamePlayManager::instance->answersList[2]->isRevealed);
    Tap("backBtn");
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
    // Compared exactly: leaving gameplay must undo the whole 15-unit shift, not just bring the
    // button close to its old place.
    EXPECT_EQ(back.localPosition, backAt);
}

TEST_F(SceneTest, TheMessageBannerSlidesInAndBack) {
    View& banner = Find("MessagePopUp");
    const float rest = banner.localPosition.y;
    MessagePopUp::instance->ShowMessage("Game Completed");
    EXPECT_EQ(Find("messageText").text->text, "Game Completed");
    // Checks fall at 0.5 s, 1.9 s and 2.5 s after the message: the banner has arrived at 200, is
    // still there, and is back at the height noted before it was shown.
    Run(0.5);
    EXPECT_FLOAT_EQ(banner.localPosition.y, 200);
    Run(1.4);
    EXPECT_FLOAT_EQ(banner.localPosition.y, 200);
    Run(0.6);
    EXPECT_FLOAT_EQ(banner.localPosition.y, rest);
}

TEST_F(SceneTest, TearingDownClearsEveryInstance) {
    // The screens' scripts start when first shown.
    for (const char* screen :
         {"HomeScreen", "GameSelectionScreen", "LevelSelectionScreen", "GamePlayScreen",
          "SettingScreen", "StoreScreen", "LevelCompleteScreen"}) {
        Find(screen).SetActive(true);
    }
    run_.engine().Frame(kFrame);
    for (const InstanceSlot& slot : kInstanceSlots) {
        // Each slot must be filled first, otherwise one that was never set would pass the cleared
        // check below without proving anything.
        ASSERT_TRUE(slot.isSet()) << slot.className;
    }
    // Cleared at once, not when the views are freed at the end of the next frame.
    run_.StopScene();
    for (const InstanceSlot& slot : kInstanceSlots) {
        EXPECT_FALSE(slot.isSet()) << slot.className;
    }
    // The stopped scene's views are freed as this frame ends, so the root can be expected empty
    // only after it.
    run_.engine().Frame(kFrame);
    EXPECT_EQ(run_.engine().root().ChildCount(), 0u);

    run_.StartScene(settings_);  // and a new one builds on
    run_.engine().Frame(kFrame);
    EXPECT_NE(GamePlayManager::instance, nullptr);
}

}  // namespace
}  // namespace topten
