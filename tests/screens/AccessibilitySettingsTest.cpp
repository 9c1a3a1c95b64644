// Calmer motion and larger text: the settings' switch and choice, what they store and what the
// device asks for, and that calmer motion changes how things move but never when the rules act.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Opens the settings through the manager instead of a tap, then runs half a second before the
// caller reads positions or taps. The scene must have been started, as this goes through
// ScreenManager::instance.
void OpenSettings(ScreenScene& scene) {
    ScreenManager::instance->ShowSettingScreen();
    scene.Run(0.5);
}

TEST(AccessibilitySettingsTest, ReduceMotionFollowsTheDeviceUntilThePlayerSetsIt) {
    ScreenScene scene("motion-switch");
    scene.Start();
    scene.engine().device().prefersReducedMotion = true;
    scene.ToHome();
    OpenSettings(scene);
    // The switch is read from the side its ball stands on: x above 0 means on, below 0 means off.
    EXPECT_GT(scene.Find("reduceMotionBall").localPosition.x, 0) << "on, as the device asks";
    EXPECT_EQ(scene.Find("reduceMotionText").text->text, "Reduce motion");
    // Showing the device's wish must not store it, or the stored value would hide a later change
    // of that wish.
    EXPECT_FALSE(scene.engine().prefs().HasKey("reduceMotion"));

    ASSERT_TRUE(scene.Tap("reduceMotionSwitch"));
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(scene.engine().prefs().GetInt("reduceMotion", -1), 0);
    EXPECT_LT(scene.Find("reduceMotionBall").localPosition.x, 0);
    scene.Start();  // the player's choice outlives the device's wish
    scene.engine().device().prefersReducedMotion = true;
    scene.ToHome();
    OpenSettings(scene);
    EXPECT_LT(scene.Find("reduceMotionBall").localPosition.x, 0);
}

TEST(AccessibilitySettingsTest, TextSizeIsStoredAndScalesTheLabelsFromStart) {
    ScreenScene scene("text-size");
    scene.Start();
    scene.ToHome();
    OpenSettings(scene);
    EXPECT_EQ(scene.Find("textSizeBtnText").text->text, "Normal");
    EXPECT_EQ(scene.engine().device().textScale, 1);
    ASSERT_TRUE(scene.Tap("textSizeBtn"));
    EXPECT_EQ(scene.engine().prefs().GetString("textSize"), "large");
    EXPECT_EQ(scene.Find("textSizeBtnText").text->text, "Large");
    EXPECT_FLOAT_EQ(scene.engine().device().textScale, 1.3f);

    scene.Start();
    // Checked before the settings are opened again, so the stored size must have been applied by
    // the start itself and not by the settings screen.
    EXPECT_FLOAT_EQ(scene.engine().device().textScale, 1.3f) << "applied when the scene starts";
    scene.ToHome();
    OpenSettings(scene);
    ASSERT_TRUE(scene.Tap("textSizeBtn"));
    EXPECT_EQ(scene.engine().prefs().GetString("textSize"), "normal");
    EXPECT_EQ(scene.engine().device().textScale, 1);
}

TEST(AccessibilitySettingsTest, TextSizeFollowsTheDeviceUntilThePlayerSetsIt) {
    ScreenScene scene("text-size-device");
    // Set before Start, because the scale is expected straight after it, with no screen opened in
    // between.
    scene.prefersLargerText = true;
    scene.Start();
    EXPECT_FLOAT_EQ(scene.engine().device().textScale, 1.3f) << "large, as the device asks";
    scene.ToHome();
    OpenSettings(scene);
    EXPECT_EQ(scene.Find("textSizeBtnText").text->text, "Large");
    EXPECT_FALSE(scene.engine().prefs().HasKey("textSize"));

    ASSERT_TRUE(scene.Tap("textSizeBtn"));
    // The tap moves on from the size shown, not from a missing stored one: the device made it
    // Large, so the first tap stores "normal".
    EXPECT_EQ(scene.engine().prefs().GetString("textSize"), "normal");
    scene.Start();  // the player's choice outlives the device's wish
    EXPECT_EQ(scene.engine().device().textScale, 1);
    scene.ToHome();
    OpenSettings(scene);
    EXPECT_EQ(scene.Find("textSizeBtnText").text->text, "Normal");

    // Stores "large" and then drops the device's wish, so the stored choice is checked against the
    // device in both directions.
    ASSERT_TRUE(scene.Tap("textSizeBtn"));
    scene.prefersLargerText = false;
    scene.Start();
    EXPECT_FLOAT_EQ(scene.engine().device().textScale, 1.3f) << "and the other way round";
}

TEST(AccessibilitySettingsTest, TheTextsFollowTheLanguage) {
    ScreenScene scene("motion-language");
    scene.systemLanguage = "German";
    scene.Start();
    scene.ToHome();
    OpenSettings(scene);
    EXPECT_EQ(scene.Find("reduceMotionText").text->text, "Bewegung reduzieren");
    EXPECT_EQ(scene.Find("textSizeText").text->text, "Textgröße");
    // "Normal" reads the same in English and German, so the two labels above are what show the
    // change of language.
    EXPECT_EQ(scene.Find("textSizeBtnText").text->text, "Normal");
}

// One frame of a level: what the rules decide and how far things move.
struct Frame {
    std::size_t pool;
    // One flag for each answer row, in the order of answersList.
    std::vector<bool> revealed;
    float largestTile;  // scale
    float inputOffset;  // the input panel's distance from its rest place
};

// Plays the same fixed script with calmer motion on or off and returns a Frame for each frame run.
// The frames hold copied values, so they outlive the scene, which ends with this function.
std::vector<Frame> PlayWithMotion(bool reduced) {
    ScreenScene scene(reduced ? "motion-on" : "motion-off");
    scene.Start();
    scene.engine().prefs().SetInt("reduceMotion", reduced ? 1 : 0);
    scene.Load(NumberedQuestions(1, 1));
    scene.ToHome();
    scene.OpenLevel();
    GamePlayManager& game = *GamePlayManager::instance;
    // Taken before the first key press, while nothing has shaken the panel; later offsets are
    // distances from here.
    const float rest = scene.Find("inputPanel").localPosition.x;
    std::vector<Frame> frames;
    auto record = [&](double seconds) {
        // Counts 60 frames to the second: 0.5 gives 30 and 4 gives 240, so a whole run records
        // 270.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            scene.Run(ScreenScene::kFrame);
            Frame frame{game.totalLetterList.size(),
                        {},
                        0,
                        std::abs(scene.Find("inputPanel").localPosition.x - rest)};
            for (const AnswerGrid* row : game.answersList) {
                frame.revealed.push_back(row->isRevealed);
                for (const Letter* tile : row->letterList) {
                    frame.largestTile = std::max(frame.largestTile, tile->view().localScale.x);
                }
            }
            frames.push_back(frame);
        }
    };
    game.PressKey("Z");
    game.SubmitAnswer();  // a miss
    record(0.5);
    // The "clear" key comes first so that nothing left of the missed Z stands before B, O, B.
    for (const char* key : {"clear", "B", "O", "B"}) {
        game.PressKey(key);
    }
    game.SubmitAnswer();  // an answer: its row, then random letters
    record(4);
    return frames;
}

TEST(AccessibilitySettingsTest, CalmerMotionKeepsEveryRuleOnItsFrame) {
    const std::vector<Frame> moving = PlayWithMotion(false);
    const std::vector<Frame> still = PlayWithMotion(true);
    // Fatal on a mismatch, because the loop below indexes both runs with the length of the first.
    ASSERT_EQ(moving.size(), still.size());
    float movingTile = 0, movingShake = 0, stillTile = 0, stillShake = 0;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        // Compares how many letters are left, frame by frame, so a letter taken even one frame
        // later in one run is reported.
        EXPECT_EQ(moving[i].pool, still[i].pool) << "frame " << i;
        EXPECT_EQ(moving[i].revealed, still[i].revealed) << "frame " << i;
        movingTile = std::max(movingTile, moving[i].largestTile);
        stillTile = std::max(stillTile, still[i].largestTile);
        movingShake = std::max(movingShake, moving[i].inputOffset);
        stillShake = std::max(stillShake, still[i].inputOffset);
    }
    // The moving run has to pass these two limits first; without that, a script that set nothing
    // in motion would also satisfy the calm limits below.
    EXPECT_GT(movingTile, 2) << "tiles pop";
    EXPECT_GT(movingShake, 10) << "a miss shakes";
    EXPECT_LE(stillTile, 1) << "tiles just appear";
    // Exactly zero: the panel may not leave its rest place in any recorded frame, not even by a
    // small shake.
    EXPECT_EQ(stillShake, 0) << "a miss only flashes";
}

}  // namespace
}  // namespace topten
