// Screens on every shape. Gameplay: on a phone on its side the keys stay at least 36 pixels tall
// (a 412-pixel-tall landscape phone at one pixel per dp), the rows lie beside the controls, and no
// inset makes two rows, or a row and the controls, overlap. The level list: two columns in
// landscape, rows apart and inside the screen. Home: the buttons right of the title and logo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RectRelations.h"
#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// A run on a `width` x `height` screen (with `safeArea` when it is not empty) with one pack whose
// frontier is `frontier`, at rest on the home screen.
void ToHomeAt(ScreenScene& scene, int width, int height, int frontier = 0, Rect safeArea = {}) {
    scene.screenWidth = width;
    scene.screenHeight = height;
    scene.Start();
    if (safeArea.width > 0) {
        scene.engine().device().safeArea = safeArea;
    }
    scene.Load(NumberedQuestions(1, 1), 0, 0, frontier);
    scene.ToHome();
}

TEST(LandscapeLayoutTest, GamePlayKeysStayLargeAndRowsNeverOverlapOnAnyShape) {
    struct Case {
        const char* name;
        int width, height;
        Rect safeArea;  // origin bottom-left; empty: the whole screen
        bool sideBySide;
        float keysAtLeast;  // pixels
        float backAtLeast;  // the top bar's back button: shrunk on the level upright
    };
    const Case cases[] = {
        {"portrait phone", 412, 915, {}, false, 30, 24},
        {"landscape phone", 915, 412, {}, true, 36, 36},
        {"landscape phone with side insets", 844, 390, {47, 21, 750, 369}, true, 36, 36},
        {"landscape tablet", 2048, 1536, {}, true, 36, 85},
        {"portrait with tall insets", 1080, 1920, {0, 300, 1080, 1300}, false, 40, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenScene scene("orientation");
        ToHomeAt(scene, c.width, c.height, 0, c.safeArea);
        GameDataManager::GameIndex = GameDataManager::levelPackIndex = GameDataManager::levelNo = 0;
        ScreenManager::instance->ShowGamePlayScreen();
        scene.Run(0.2);
        ASSERT_TRUE(scene.Tap("closeBtn"));

        const float screenHeight = static_cast<float>(c.height);
        const Rect safe = c.safeArea.width > 0
                              ? Rect{c.safeArea.x, screenHeight - c.safeArea.y - c.safeArea.height,
                                     c.safeArea.width, c.safeArea.height}
                              : Rect{0, 0, static_cast<float>(c.width), screenHeight};
        std::vector<Rect> controls = {
            ScreenRect(scene.Find("inputPanel")), ScreenRect(scene.Find("submitBtn")),
            ScreenRect(scene.Find("power1Btn")), ScreenRect(scene.Find("keyboardList[0]"))};
        for (const char* key : {"keyboardList[0]/key_Q", "keyboardList[0]/key_clear"}) {
            const Rect rect = ScreenRect(scene.Find(key));
            EXPECT_GE(rect.height, c.keysAtLeast) << key;
            EXPECT_TRUE(Inside(rect, safe)) << key;
        }
        for (const Rect& control : controls) {
            EXPECT_TRUE(Inside(control, safe));
        }
        const Rect question = ScreenRect(scene.Find("questionPanel"));
        EXPECT_TRUE(Inside(question, safe));
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        EXPECT_FALSE(Overlap(bar, question));
        const Rect back = ScreenRect(scene.Find("backBtn"));
        EXPECT_GE(back.height, c.backAtLeast);
        for (const char* button : {"backBtn", "shopBtn"}) {
            EXPECT_GE(HitRect(scene.Find(button)).height, 48) << button;
            for (const char* beside : {"gameTitleText", "coinPanel"}) {
                EXPECT_FALSE(
                    Overlap(ScreenRect(scene.Find(button)), ScreenRect(scene.Find(beside))))
                    << button << " " << beside;
            }
        }
        for (int i = 0; i < 10; ++i) {
            const std::string name = "answersList[" + std::to_string(i) + "]";
            SCOPED_TRACE(name);
            const Rect row = ScreenRect(scene.Find(name));
            EXPECT_TRUE(Inside(row, safe));
            EXPECT_FALSE(Overlap(row, question));
            for (const Rect& control : controls) {
                EXPECT_FALSE(Overlap(row, control));
            }
            if (i > 0) {
                const Rect above =
                    ScreenRect(scene.Find("answersList[" + std::to_string(i - 1) + "]"));
                EXPECT_FALSE(Overlap(row, above));
            }
            if (c.sideBySide) {
                EXPECT_LT(row.x + row.width, controls.back().x) << "rows left of the keyboard";
            }
        }
        // Leaving the level keeps the top bar's size: 48 dp on a screen on its side.
        const float builtBar =
            140 * std::min(static_cast<float>(c.width) / 1080, screenHeight / 1920);
        const float barHeight = ScreenRect(scene.Find("TopBar/bar")).height;
        ScreenManager::instance->ShowLevelSelectionScreen();
        scene.Run(0.1);
        EXPECT_NEAR(ScreenRect(scene.Find("TopBar/bar")).height, barHeight, 1);
        // On its side the level draws the back button as every other screen does.
        const float elsewhere = ScreenRect(scene.Find("backBtn")).height;
        EXPECT_EQ(std::abs(back.height - elsewhere) < 0.5f, c.sideBySide);
        EXPECT_NEAR(barHeight, c.sideBySide ? std::max(builtBar, 48.0f) : builtBar, 1);
    }
}

// A phone turned upright, on its side and back, in a level with the how-to-play pop-up over it
// and over the settings' save-progress pop-up: on its side the level's top bar buttons are drawn
// at their full size and the pop-up's panel is centred and grown; upright again both are back
// where and as large as they were.
TEST(LandscapeLayoutTest, TurningThePhoneFollowsWithTheTopBarAndThePopUps) {
    ScreenScene scene("turning");
    ToHomeAt(scene, 412, 915);
    Device& device = scene.engine().device();
    auto turn = [&](bool landscape) {
        device.screenWidth = landscape ? 915 : 412;
        device.screenHeight = landscape ? 412 : 915;
        device.safeArea = {0, 0, static_cast<float>(device.screenWidth),
                           static_cast<float>(device.screenHeight)};
        scene.Run(0.1);
    };
    const View& back = scene.Find("backBtn");
    GameDataManager::GameIndex = GameDataManager::levelPackIndex = GameDataManager::levelNo = 0;
    ScreenManager::instance->ShowGamePlayScreen();  // a first level: how to play shows
    scene.Run(0.2);
    for (const char* panelPath : {"helpPanel", "AccountPopUp/panel"}) {
        SCOPED_TRACE(panelPath);
        if (std::string(panelPath) == "AccountPopUp/panel") {
            scene.Find("HowToPlayHelpPopUp").SetActive(false);
            ScreenManager::instance->ShowSettingScreen();
            scene.Run(0.5);
            ASSERT_TRUE(scene.Tap("saveProgressBtn"));
            scene.Run(0.2);
        }
        const View& panel = scene.Find(panelPath);
        ASSERT_TRUE(panel.activeInHierarchy());
        const Rect upright = ScreenRect(panel);
        const Rect uprightBack = ScreenRect(back);
        turn(true);
        const Rect lying = ScreenRect(panel);
        EXPECT_GT(lying.height, upright.height * 412 / 915) << "grown beyond the turned size";
        EXPECT_NEAR(lying.y + lying.height / 2, 206, 1) << "centred";
        EXPECT_EQ(back.localScale.x, 1);
        EXPECT_GE(HitRect(back).height, 48);
        turn(false);
        for (const auto& [now, before] :
             {std::pair{ScreenRect(panel), upright}, {ScreenRect(back), uprightBack}}) {
            EXPECT_NEAR(now.x, before.x, 0.5f);
            EXPECT_NEAR(now.y, before.y, 0.5f);
            EXPECT_NEAR(now.height, before.height, 0.5f);
        }
    }
    EXPECT_EQ(back.localScale.x, ScreenManager::instance->newScale);
}

// A game started on its side and turned upright: the hit areas the scene gave its controls when
// it was built are theirs upright, not the ones grown for the screen on its side.
TEST(LandscapeLayoutTest, AGameStartedOnItsSideKeepsItsBuiltHitAreasUpright) {
    ScreenScene scene("started-on-its-side");
    ToHomeAt(scene, 915, 412);
    GameDataManager::GameIndex = GameDataManager::levelPackIndex = GameDataManager::levelNo = 0;
    ScreenManager::instance->ShowGamePlayScreen();  // a first level: how to play shows
    scene.Run(0.2);
    Device& device = scene.engine().device();
    device.screenWidth = 412;
    device.screenHeight = 915;
    device.safeArea = {0, 0, 412, 915};
    scene.Run(0.1);
    // 144 reference units, the scene's smallest target, at 412 / 1080 pixels a unit.
    for (const char* control : {"helpPanel/closeBtn", "answersList[0]/button"}) {
        EXPECT_NEAR(HitRect(scene.Find(control)).height, 144 * 412.0f / 1080, 0.5f) << control;
    }
}

TEST(LandscapeLayoutTest, TheLevelListStandsInTwoColumnsOnAScreenOnItsSide) {
    struct Case {
        int width, height;
        bool twoColumns;
        float rowsAtLeast;     // pixels tall
        float headingAtLeast;  // the pack's heading, pixels tall: grown with the top bar
    };
    for (const Case& c : {Case{915, 412, true, 48, 21}, Case{844, 390, true, 48, 20},
                          Case{2048, 1536, true, 120, 50}, Case{412, 915, false, 60, 24}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenScene scene("level-list");
        ToHomeAt(scene, c.width, c.height, 7);
        ScreenManager::instance->ShowLevelSelectionScreen();
        scene.Run(0.2);
        const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        const Rect heading = ScreenRect(scene.Find("packNumberText"));
        const Rect game = ScreenRect(scene.Find("gameNumberText"));
        EXPECT_GE(heading.height, c.headingAtLeast);
        EXPECT_FALSE(Overlap(heading, game));
        EXPECT_FALSE(Overlap(game, ScreenRect(scene.Find("TopBar/bar"))));
        std::vector<Rect> rows;
        for (int i = 0; i < 10; ++i) {
            rows.push_back(ScreenRect(scene.Find("levelRows[" + std::to_string(i) + "]")));
            EXPECT_TRUE(Inside(rows.back(), screen)) << i;
            EXPECT_GE(rows.back().height, c.rowsAtLeast) << i;
            EXPECT_FALSE(Overlap(rows.back(), heading)) << i;
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(rows[static_cast<std::size_t>(j)], rows.back())) << j << i;
            }
        }
        EXPECT_EQ(rows[5].x > rows[0].x + rows[0].width, c.twoColumns);
        EXPECT_TRUE(scene.Tap("levelRows[7]")) << "a row of the second column takes its tap";
    }
}

TEST(LandscapeLayoutTest, HomeStandsInTwoHalvesOnAScreenOnItsSide) {
    struct Case {
        int width, height;
        bool twoHalves;
        float playAtLeast;  // pixels tall
    };
    for (const Case& c :
         {Case{915, 412, true, 44}, Case{2048, 1536, true, 120}, Case{412, 915, false, 55}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenScene scene("home");
        ToHomeAt(scene, c.width, c.height);
        const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        const Rect play = ScreenRect(scene.Find("playBtn"));
        const Rect collect = ScreenRect(scene.Find("collectCoinsBtn"));
        const Rect logo = ScreenRect(scene.Find("logo"));
        const Rect title = ScreenRect(scene.Find("title1Text"));
        for (const Rect& rect : {play, collect, logo, title}) {
            EXPECT_TRUE(Inside(rect, screen));
        }
        EXPECT_GE(play.height, c.playAtLeast);
        EXPECT_FALSE(Overlap(play, collect));
        EXPECT_FALSE(Overlap(play, logo));
        EXPECT_EQ(play.x > logo.x + logo.width, c.twoHalves) << "the buttons right of the logo";
        EXPECT_TRUE(scene.Tap("playBtn"));
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 1);
    }
}

}  // namespace
}  // namespace topten
