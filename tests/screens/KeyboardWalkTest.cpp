// The game without a pointer: Tab, the arrows, Enter and Escape lead from home into a level and
// back, with the ring around what is focused; in a level letters type and Enter submits.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Input.h"
#include "screens/FocusRing.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

class KeyboardWalkTest : public testing::Test {
  protected:
    KeyboardWalkTest() {
        scene_.Start();
        scene_.Load(NumberedQuestions(1, 20), 0, 0, 0);
        scene_.ToHome();
    }
    void Press(Key key, const char* text = "") {
        Input& input = scene_.engine().input();
        if (*text) {
            input.Text(text);
        }
        input.KeyDown(key);
        input.KeyUp(key);
        scene_.Run(ScreenScene::kFrame * 2);  // the key, then the ring's tap
    }
    // Steps with `key` until the ring is on `name`; false after a full round without it.
    bool StepTo(Key key, const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            Press(key);
            if (Focused() == name) {
                return true;
            }
        }
        return false;
    }
    std::string Focused() {
        const View* view = FocusRing::instance->focused();
        return view ? view->name : "";
    }
    int Screen() { return ScreenManager::instance->ActiveScreenIndex(); }

    ScreenScene scene_{"keyboard"};
};

TEST_F(KeyboardWalkTest, FromHomeIntoALevelAndBack) {
    EXPECT_FALSE(scene_.Find("focusOuter").activeSelf()) << "no ring before a key";
    ASSERT_TRUE(StepTo(Key::Tab, "playBtn"));
    EXPECT_TRUE(scene_.Find("focusOuter").activeInHierarchy());
    const Rect top = ScreenRect(scene_.Find("focusOuter_top"));
    const Rect left = ScreenRect(scene_.Find("focusOuter_left"));
    const Rect play = ScreenRect(scene_.Find("playBtn"));
    EXPECT_LT(top.y, play.y);
    EXPECT_GT(top.y, play.y - play.height / 2) << "just above the button";
    EXPECT_LT(left.x, play.x);
    EXPECT_GT(left.x, play.x - play.height / 2);
    EXPECT_GE(top.width, play.width);

    Press(Key::Enter);
    scene_.Run(1);
    ASSERT_EQ(Screen(), 1);
    ASSERT_TRUE(StepTo(Key::Tab, "packBtn[0]"));
    Press(Key::Space);
    scene_.Run(0.5);
    ASSERT_EQ(Screen(), 2);
    ASSERT_TRUE(StepTo(Key::Down, "levelRows[0]"));
    Press(Key::Enter);
    scene_.Run(0.5);
    ASSERT_EQ(Screen(), 3);
    scene_.Find("HowToPlayHelpPopUp").SetActive(false);

    // Typing hides the ring; Enter then submits what was typed.
    for (const char* letter : {"b", "o", "b"}) {
        Press(CharKey(static_cast<char32_t>(*letter)), letter);
    }
    EXPECT_FALSE(scene_.Find("focusOuter").activeSelf());
    Press(Key::Enter);
    EXPECT_EQ(GamePlayManager::instance->GetInputTextValue(), "");
    EXPECT_TRUE(GamePlayManager::instance->answersList[1]->isRevealed) << "Bob found";

    // Tab still reaches the level's controls, and Escape leads back home.
    ASSERT_TRUE(StepTo(Key::Tab, "power1Btn"));
    for (int i = 0; i < 3 && Screen() != 0; ++i) {
        Press(Key::Escape);
        scene_.Run(1);
    }
    EXPECT_EQ(Screen(), 0);
}

TEST_F(KeyboardWalkTest, ShiftTabGoesBackAndTheArrowsFollowTheGrid) {
    scene_.Load(NumberedQuestions(1, 20), 0, 19, 0);  // every pack open
    ScreenManager::instance->ShowGameSelectScreen();
    scene_.Run(1);
    ASSERT_TRUE(StepTo(Key::Tab, "packBtn[5]"));
    Press(Key::Right);
    EXPECT_EQ(Focused(), "packBtn[6]");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "packBtn[10]");
    Press(Key::Up);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "packBtn[5]");
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "packBtn[4]");

    // A tap puts the ring away; the next key brings it back at the start.
    ASSERT_TRUE(scene_.Tap("packBtn[0]"));
    scene_.Run(0.5);
    EXPECT_FALSE(scene_.Find("focusOuter").activeSelf());
}

}  // namespace
}  // namespace topten
