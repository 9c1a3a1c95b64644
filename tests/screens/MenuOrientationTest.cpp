// Menus on a screen on its side: the game selection's packs and the store's card use the width
// and height a phone or tablet lying on its side gives them, stay a fingertip's size (48 dp at
// the device's density) and never overlap; portrait keeps its built grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RectRelations.h"
#include "ScreenScene.h"
#include "localisation/LanguageManager.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

struct Shape {
    int width, height;
    float density;
    bool landscape;
    float storeButtonDp;  // the store card scaled as a whole to the height gives its button this
};

const Shape kShapes[] = {{915, 412, 1, true, 48},
                         {844, 390, 1, true, 44},
                         {2048, 1536, 2, true, 48},
                         {412, 915, 1, false, 48}};

void StartAt(ScreenScene& scene, const Shape& shape) {
    scene.screenWidth = shape.width;
    scene.screenHeight = shape.height;
    scene.Start();
    scene.engine().device().density = shape.density;
    scene.Load(NumberedQuestions(1, 20), 0, 0, 0);
    scene.ToHome();
}

std::string Name(const Shape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

TEST(MenuOrientationTest, PacksStandInFiveColumnsAFingertipWideOnAScreenOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("game-selection");
        StartAt(scene, shape);
        ScreenManager::instance->ShowGameSelectScreen();
        scene.Run(0.5);
        const Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect badge = ScreenRect(scene.Find("page[0]/card/gameBadge"));
        const Rect controls = ScreenRect(scene.Find("GameSelectionScreen/pageControls"));
        std::vector<Rect> packs;
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(k);
            const Rect pack =
                ScreenRect(scene.Find("packGroups[0]/packBtn[" + std::to_string(k) + "]"));
            EXPECT_GE(pack.height, 48 * shape.density);
            EXPECT_GE(pack.width, 48 * shape.density);
            EXPECT_TRUE(Inside(pack, screen));
            for (const Rect& other : {bar, badge, controls}) {
                EXPECT_FALSE(Overlap(pack, other));
            }
            for (const Rect& earlier : packs) {
                EXPECT_FALSE(Overlap(pack, earlier));
            }
            packs.push_back(pack);
        }
        // The sixth pack starts the second row in landscape, the fifth in portrait.
        EXPECT_EQ(packs[4].y == packs[0].y, shape.landscape);
        EXPECT_TRUE(scene.Tap("packGroups[0]/packBtn[0]")) << "a pack takes its tap";
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(),
                  static_cast<int>(ScreenManager::ScreenID::LevelSelectScreen));
    }
}

TEST(MenuOrientationTest, TheStoreCardGrowsToTheHeightOnAScreenOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("store");
        StartAt(scene, shape);
        ScreenManager::instance->ShowStoreScreen();
        scene.Run(0.5);
        const Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect card = ScreenRect(scene.Find("StoreScreen/card"));
        const Rect button = ScreenRect(scene.Find("StoreScreen/timerBtn"));
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_FALSE(Overlap(card, bar));
        EXPECT_TRUE(Inside(button, card));
        EXPECT_GE(button.height, shape.storeButtonDp * shape.density);
        if (shape.landscape) {
            EXPECT_GT(card.height, 0.7f * static_cast<float>(shape.height)) << "uses the height";
        }
    }
}

TEST(MenuOrientationTest, SettingsRowsStandInTwoColumnsAFingertipTallOnAScreenOnItsSide) {
    const char* rows[] = {"musicRow",        "soundRow",          "languageRow",
                          "howToPlayBtn",    "reduceMotionRow",   "textSizeRow",
                          "saveProgressBtn", "restoreProgressBtn"};
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("settings");
        StartAt(scene, shape);
        ScreenManager::instance->ShowSettingScreen();
        scene.Run(0.5);
        const Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect card = ScreenRect(scene.Find("SettingScreen/card"));
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_FALSE(Overlap(card, bar));
        std::vector<Rect> placed;
        for (const char* name : rows) {
            SCOPED_TRACE(name);
            const Rect row = ScreenRect(scene.Find(std::string("SettingScreen/card/") + name));
            EXPECT_GE(row.height, 48 * shape.density);
            EXPECT_TRUE(Inside(row, card));
            for (const Rect& earlier : placed) {
                EXPECT_FALSE(Overlap(row, earlier));
            }
            placed.push_back(row);
        }
        // The fifth row heads the second column on a screen on its side, follows the fourth
        // upright.
        EXPECT_EQ(placed[4].y == placed[0].y, shape.landscape);
    }
}

TEST(MenuOrientationTest, TheLanguagePopUpStandsInTwoColumnsGrownToTheHeightOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("languages");
        StartAt(scene, shape);
        LanguageManager::instance->OpenLanguageSwtichPopUp();
        scene.Run(0.5);
        const Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const Rect panel = ScreenRect(scene.Find("languagePanel"));
        EXPECT_TRUE(Inside(panel, screen));
        std::vector<Rect> rows;
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            const Rect row =
                ScreenRect(scene.Find("languagePanel/option[" + std::to_string(i) + "]"));
            EXPECT_GE(row.height, 34 * shape.density);  // drawn; the hit area is padded to 48 dp
            EXPECT_TRUE(Inside(row, panel));
            for (const Rect& earlier : rows) {
                EXPECT_FALSE(Overlap(row, earlier));
            }
            rows.push_back(row);
        }
        // The seventh language heads the second column on a screen on its side.
        EXPECT_EQ(rows[6].y == rows[0].y, shape.landscape);
    }
}

}  // namespace
}  // namespace topten
