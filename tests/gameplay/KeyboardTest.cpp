// Typing: the on-screen keys' labels and the physical keyboard, which types as those keys would.
#include <gtest/gtest.h>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// A key of the on-screen keyboard is a button whose label names it.
TextLabel KeyLabel(const std::string& text) {
    TextLabel label;
    label.text = text;
    return label;
}

class KeyboardTest : public testing::Test {
  protected:
    void SetUp() override {
        scene_.WriteQuestions(UniformQuestions(1, 1, {"PERU", "FRANCE"}));
        scene_.Start();
        scene_.Play(0, 0, 0);
        scene_.gameplay().HideHowToPlayHelpPopUp();
    }

    void Key(topten::Key key) {
        scene_.engine().input().KeyDown(key);
        scene_.engine().Frame(PlayScene::kFrame);
        scene_.engine().input().KeyUp(key);
        scene_.engine().Frame(PlayScene::kFrame);
    }

    void Type(const std::string& text) {
        scene_.engine().input().Text(text);
        scene_.engine().Frame(PlayScene::kFrame);
    }

    PlayScene scene_;
};

TEST_F(KeyboardTest, KeyLabelsTypeDeleteAndClear) {
    GamePlayManager& gameplay = scene_.gameplay();
    gameplay.RegisterKeyPress(KeyLabel("delete"));
    EXPECT_EQ(gameplay.newInputText->text->text, "|");
    EXPECT_EQ(scene_.Played("keyboardTypeSound"), 1);
    for (const char* label : {"A", "É", "delete", "B", " "}) {
        gameplay.RegisterKeyPress(KeyLabel(label));
    }
    EXPECT_EQ(scene_.Input(), "AB ");
    gameplay.RegisterKeyPress(KeyLabel("clear"));
    EXPECT_EQ(gameplay.newInputText->text->text, "|");
    EXPECT_EQ(scene_.Played("keyboardTypeSound"), 7);
}

TEST_F(KeyboardTest, PhysicalKeysTypeUpperCaseDeleteAndSubmit) {
    Type("frx");
    EXPECT_EQ(scene_.Input(), "FRX");
    Key(Key::Backspace);
    Type("ance\t");  // control characters type nothing
    EXPECT_EQ(scene_.Input(), "FRANCE");
    Key(Key::Enter);
    EXPECT_TRUE(scene_.RowRevealed(1));
    EXPECT_EQ(scene_.Input(), "");
}

TEST_F(KeyboardTest, UpperCasingFollowsTheLanguageOfTheQuestions) {
    GameDataManager::user->currentLanguageIndex = 7;  // "Turkey"
    Type("i");
    EXPECT_EQ(scene_.Input(), "İ");
}

TEST_F(KeyboardTest, KeysWaitWhileThePopUpOrTheLevelCompleteOverlayCoversTheKeyboard) {
    scene_.gameplay().ShowHowToPlayHelpPopUp(true);
    Type("PERU");
    EXPECT_EQ(scene_.Input(), "");
    scene_.gameplay().HideHowToPlayHelpPopUp();
    ScreenManager::instance->ShowLevelCompleteScreen();
    Type("PERU");
    Key(Key::Enter);
    EXPECT_EQ(scene_.Input(), "");
    EXPECT_EQ(scene_.Played("wrongAnswer"), 0);
}

TEST_F(KeyboardTest, EscapeIsTheBackKey) {
    View& back = *ScreenManager::instance->backBtn;
    EXPECT_FLOAT_EQ(back.localScale.x, 0.6f);
    Key(Key::Escape);
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);  // the level list
    EXPECT_FLOAT_EQ(back.localScale.x, 1);
    Type("PERU");  // the gameplay screen is hidden and types nothing
    EXPECT_EQ(scene_.Input(), "");
    Key(Key::Escape);
    Key(Key::Escape);
    Key(Key::Escape);  // home: back does nothing
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 0);
}

}  // namespace
}  // namespace topten
