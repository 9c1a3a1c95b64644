// Typing: the on-screen keyboards (which one shows, their keys, pages and previews) and the
// physical keyboard, which types as those keys would.
#include <gtest/gtest.h>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/KeyboardLayouts.h"
#include "gameplay/KeyboardPages.h"
#include "screens/GamePlayScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// A key of the on-screen keyboard is a button whose label names it.
TextLabel KeyLabel(const std::string& text) {
    TextLabel label;
    label.text = text;
    return label;
}

// Each test starts in level 0 of the first pack with two closed rows, PERU in row 0 and FRANCE in
// row 1, and an empty input line.
class KeyboardTest : public testing::Test {
  protected:
    void SetUp() override {
        scene_.WriteQuestions(UniformQuestions(1, 1, {"PERU", "FRANCE"}));
        scene_.Start();
        scene_.Play(0, 0, 0);
        // The first set-up opens this pop-up by itself, and typed keys wait while it is up, so it
        // has to go before a test types.
        scene_.gameplay().HideHowToPlayHelpPopUp();
    }

    // Press and release get a frame each, so the game sees them apart. The parameter type is
    // qualified because this method hides the enum's name inside the class; in Key::Enter, lookup
    // before the :: skips functions, so the tests can still write Key(Key::Enter).
    void Key(topten::Key key) {
        scene_.engine().input().KeyDown(key);
        scene_.engine().Frame(PlayScene::kFrame);
        scene_.engine().input().KeyUp(key);
        scene_.engine().Frame(PlayScene::kFrame);
    }

    // Text only reaches the input line once a frame has run; nothing is submitted until Enter
    // follows.
    void Type(const std::string& text) {
        scene_.engine().input().Text(text);
        scene_.engine().Frame(PlayScene::kFrame);
    }

    GamePlayScreen& screen() { return *GamePlayScreen::instance; }
    // Finds keys on a hidden page too, so a test can tap one and see the tap refused. A wrong name
    // fails the test but still yields a valid view, the keyboard itself, so the test runs on
    // without a null reference.
    View& KeyOf(int keyboard, const std::string& name) {
        View* key = screen().keyboardList[keyboard]->Find(name);
        EXPECT_NE(key, nullptr) << name;
        return key ? *key : *screen().keyboardList[keyboard];
    }
    // Collects the indices of all visible keyboards rather than the first, so comparing with a
    // one-element list also proves that the others are hidden.
    std::vector<int> ShownKeyboards() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < screen().keyboardList.size(); ++i) {
            if (screen().keyboardList[i]->activeInHierarchy()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    PlayScene scene_;
};

TEST(KeyboardChoice, EachLanguageHasItsKeyboardAndEveryOtherIndexTheFirst) {
    // Pairs of language index and keyboard index. Languages 1 to 7 each have a keyboard of their
    // own; -1, 99 and 8 to 12 fall back to keyboard 0.
    const int expected[][2] = {{-1, 0}, {0, 0}, {1, 4}, {2, 1},  {3, 2},  {4, 7},  {5, 5}, {6, 3},
                               {7, 6},  {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {99, 0}};
    for (const auto& [language, keyboard] : expected) {
        EXPECT_EQ(KeyboardForLanguage(language), keyboard) << language;
    }
}

TEST_F(KeyboardTest, TheKeyboardOfTheDeviceLanguageShowsAlone) {
    EXPECT_EQ(ShownKeyboards(), std::vector<int>{0});
    GameDataManager::SetCurrentLanguageIndex(4);  // Russian
    screen().SetKeyboard();
    EXPECT_EQ(ShownKeyboards(), std::vector<int>{7});
    GameDataManager::SetCurrentLanguageIndex(11);  // Dutch
    screen().SetKeyboard();
    EXPECT_EQ(ShownKeyboards(), std::vector<int>{0});
    // Unlike an unknown language, a keyboard index that matches none does not fall back to the
    // first: every keyboard is hidden.
    screen().ActiveKeyboardIndex(8);
    EXPECT_EQ(ShownKeyboards(), std::vector<int>{});
}

TEST_F(KeyboardTest, APreviewShowsOnlyWhileItsKeyIsHeld) {
    View& key = KeyOf(0, "key_A");
    View& preview = *key.Find("keyPopObj");
    EXPECT_FALSE(preview.activeInHierarchy());
    scene_.Down(key);
    EXPECT_TRUE(preview.activeInHierarchy());
    EXPECT_EQ(preview.text->text, "A");
    EXPECT_TRUE(key.Find("pressedFace")->activeInHierarchy());
    scene_.Up(key);
    EXPECT_FALSE(preview.activeInHierarchy());
    EXPECT_FALSE(key.Find("pressedFace")->activeInHierarchy());
    EXPECT_EQ(scene_.Input(), "A");

    scene_.Down(key);  // held while the keyboard goes away and comes back
    // Hiding the keyboard has to end the hold. Otherwise the preview would still stand there when
    // the keyboard returns, and the late release must not bring it up again either.
    screen().ActiveKeyboardIndex(2);
    screen().ActiveKeyboardIndex(0);
    EXPECT_FALSE(preview.activeInHierarchy());
    scene_.Up(key);
    EXPECT_FALSE(preview.activeInHierarchy());
}

TEST_F(KeyboardTest, OnScreenKeysDeleteClearSpaceAndTurnThePage) {
    for (const char* name : {"key_delete", "key_clear"}) {
        ASSERT_TRUE(scene_.Tap(KeyOf(0, name)));  // on an empty input
        // An empty input shows the cursor bar alone, and neither delete nor clear may remove it.
        EXPECT_EQ(scene_.gameplay().newInputText->text->text, "|") << name;
    }
    KeyboardPages& pages = *screen().keyboardList[0]->GetBehaviour<KeyboardPages>();
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_Q")));
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_space")));
    EXPECT_FALSE(scene_.Tap(KeyOf(0, "key_Ł")));  // on the second page
    ASSERT_TRUE(scene_.Tap(*pages.pageKey));
    EXPECT_EQ(pages.pageKey->text->text, "ABC");
    scene_.Down(*pages.pageKey);  // its preview names the page it turns to now
    EXPECT_EQ(pages.pageKey->Find("keyPopObj")->text->text, "ABC");
    scene_.Up(*pages.pageKey);  // a click: back to the letters
    // Releasing the held page key above turned back to the letters, so one more tap is needed to
    // reach the second page, where Ł and Ó are.
    ASSERT_TRUE(scene_.Tap(*pages.pageKey));
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_Ł")));
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_Ó")));
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_delete")));
    // Q, space, Ł and Ó were typed and the delete took off Ó as one character, though it is two
    // bytes in UTF-8.
    EXPECT_EQ(scene_.Input(), "Q Ł");
    // Seven sounds: delete and clear on the empty input, Q, space, Ł, Ó and the last delete. The
    // page key and the refused tap on Ł make none.
    EXPECT_EQ(scene_.Played("keyboardTypeSound"), 7);
    screen().ActiveKeyboardIndex(1);
    screen().ActiveKeyboardIndex(0);  // back on the letters
    // The keyboard was left on its second page, so showing it again must reset the page and not
    // only the view.
    EXPECT_EQ(pages.shownPage(), 0u);
    EXPECT_TRUE(KeyOf(0, "key_Q").activeInHierarchy());
    ASSERT_TRUE(scene_.Tap(KeyOf(0, "key_clear")));
    EXPECT_EQ(scene_.Input(), "");
}

TEST_F(KeyboardTest, EveryLetterRowOfTheWidestLayoutGivesAThumbEightyPixels) {
    for (std::size_t keyboard = 0; keyboard < kKeyboardCount; ++keyboard) {
        // Each keyboard and page is brought up before its keys are measured. With keys at least 80
        // wide inside a width of 1080, a row has room for 13 side by side (1040) but not for 14
        // (1120).
        screen().ActiveKeyboardIndex(static_cast<int>(keyboard));
        KeyboardPages& pages = *screen().keyboardList[keyboard]->GetBehaviour<KeyboardPages>();
        for (std::size_t page = 0; page < pages.pages.size(); ++page) {
            pages.ShowPage(page);
            for (const View* key : pages.pages[page]->Children()) {
                const Rect rect = ScreenRect(*key);
                EXPECT_GE(rect.width, 80) << keyboard << " " << key->name;
                EXPECT_GE(rect.height, 80) << keyboard << " " << key->name;
                EXPECT_GE(rect.x, 0) << keyboard << " " << key->name;
                EXPECT_LE(rect.x + rect.width, 1080) << keyboard << " " << key->name;
            }
        }
    }
}

TEST_F(KeyboardTest, KeyLabelsTypeDeleteAndClear) {
    GamePlayManager& gameplay = scene_.gameplay();
    gameplay.RegisterKeyPress(KeyLabel("delete"));
    EXPECT_EQ(gameplay.newInputText->text->text, "|");
    EXPECT_EQ(scene_.Played("keyboardTypeSound"), 1);
    for (const char* label : {"A", "É", "delete", "B", " "}) {
        gameplay.RegisterKeyPress(KeyLabel(label));
    }
    // The delete removes É whole and leaves A, then B and the space follow.
    EXPECT_EQ(scene_.Input(), "AB ");
    gameplay.RegisterKeyPress(KeyLabel("clear"));
    EXPECT_EQ(gameplay.newInputText->text->text, "|");
    // One sound for the delete on an empty input, five for the labels in the loop and one for the
    // clear: a press that changes nothing still sounds.
    EXPECT_EQ(scene_.Played("keyboardTypeSound"), 7);
}

TEST_F(KeyboardTest, PhysicalKeysTypeUpperCaseDeleteAndSubmit) {
    Type("frx");
    EXPECT_EQ(scene_.Input(), "FRX");
    // Takes the x off FRX, so the next letters complete FRANCE.
    Key(Key::Backspace);
    Type("ance\t");  // control characters type nothing
    EXPECT_EQ(scene_.Input(), "FRANCE");
    Key(Key::Enter);
    EXPECT_TRUE(scene_.RowRevealed(1));
    EXPECT_EQ(scene_.Input(), "");
}

TEST_F(KeyboardTest, PhysicalKeysTypeOnlyWhatTheShownKeyboardCarries) {
    const struct {
        int language;
        const char* typed;
        const char* input;
    } cases[] = {
        {0, "12 3", " "},   // digits have no key; the space has one
        {0, "a€b", "AB"},   // nor has the euro sign
        {0, "łó", "ŁÓ"},    // the first keyboard's second page carries them
        {4, "moskva", ""},  // Latin letters on the Russian keyboard
        {4, "москва", "МОСКВА"},
        {3, "straße", "STRAßE"},  // the German key ß, not an upper-cased "SS"
    };
    for (const auto& [language, typed, input] : cases) {
        GameDataManager::SetCurrentLanguageIndex(language);
        // The shown keyboard follows the index set by the call above; the user's own index is
        // moved with it so that the two agree.
        GameDataManager::user->currentLanguageIndex = language;
        screen().SetKeyboard();
        // All cases share one scene, so what the last one typed must go first: the space left by
        // the first case would turn the second's AB into a space and AB.
        scene_.gameplay().RegisterKeyPress(KeyLabel("clear"));
        Type(typed);
        EXPECT_EQ(scene_.Input(), input) << typed;
    }
}

TEST_F(KeyboardTest, UpperCasingFollowsTheLanguageOfTheQuestions) {
    GameDataManager::SetCurrentLanguageIndex(7);  // "Turkey"
    GameDataManager::user->currentLanguageIndex = 7;
    screen().SetKeyboard();
    Type("i");
    // Turkish pairs i with the dotted capital İ, where the usual upper-casing gives I. The letter
    // must also be on the shown keyboard, or it would not be typed at all.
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
    // Enter on an empty input counts as a miss and plays this sound, so silence shows that Enter
    // was held back along with the text.
    EXPECT_EQ(scene_.Played("wrongAnswer"), 0);
}

TEST_F(KeyboardTest, AMissFlashesAndShakesTheInputLine) {
    View& panel = *scene_.gameplay().newInputText->parent();
    const Vec3 rest = panel.localPosition;
    const Color face = panel.image->color;
    scene_.Submit("PERU");
    EXPECT_EQ(panel.image->color, face);  // a found answer does not shake
    scene_.Submit("QWERTY");
    EXPECT_NE(panel.image->color, face);
    // The colour changes at once with the miss, but the shake needs some time to move the panel
    // off its place.
    scene_.Run(0.08);
    EXPECT_NE(panel.localPosition.x, rest.x);
    // The second miss comes while the panel is displaced. If the new shake took that position as
    // its rest, the panel would not end where it began.
    scene_.Submit("QWERTY");  // again while shaking
    scene_.Run(0.5);
    EXPECT_EQ(panel.localPosition, rest);
    EXPECT_EQ(panel.image->color, face);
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
    // Two presses lead from the level list to home, index 0; this third one has nowhere to go and
    // must leave the index at 0.
    Key(Key::Escape);  // home: back does nothing
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 0);
}

}  // namespace
}  // namespace topten
