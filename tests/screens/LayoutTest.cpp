// Screen shapes: portrait phones of any height are filled edge to edge (top bar at the top,
// the level list down to the bottom), landscape tablets get a wider centre column, and the
// modal shades cover the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

TEST(LayoutTest, EveryScreenShapeIsFilledEdgeToEdge) {
    struct Case {
        int width, height;
        float columnAtLeast;  // screen pixels
    };
    for (const Case& c : {Case{1080, 1920, 1080}, Case{720, 1280, 720}, Case{1170, 2532, 1170},
                          Case{2048, 1536, 1000}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenScene scene("layout");
        scene.screenWidth = c.width;
        scene.screenHeight = c.height;
        scene.Start();
        scene.Load(NumberedQuestions(1, 1));
        scene.ToHome();
        const auto height = static_cast<float>(c.height);
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        EXPECT_NEAR(bar.y, 0, 1);
        EXPECT_NEAR(bar.width, static_cast<float>(c.width), 1);

        ScreenManager::instance->ShowLevelSelectionScreen();
        scene.Run(0.1);
        const Rect first = ScreenRect(scene.Find("levelRows[0]"));
        const Rect last = ScreenRect(scene.Find("levelRows[9]"));
        EXPECT_GT(first.y, bar.y + bar.height);
        EXPECT_GT(last.y + last.height, height * 0.97f) << "rows reach down to the bottom";
        EXPECT_LE(last.y + last.height, height);
        EXPECT_GE(first.width, c.columnAtLeast * 0.95f);
        // The list is centred (on its side it stands in two columns, the last row on the right).
        EXPECT_NEAR((first.x + last.x + last.width) / 2, static_cast<float>(c.width) / 2, 1);

        scene.Find("LevelReopenPopUp").SetActive(true);
        const Rect shade = ScreenRect(scene.Find("LevelReopenPopUp/shade"));
        EXPECT_LE(shade.x, 0);
        EXPECT_LE(shade.y, 0);
        EXPECT_GE(shade.x + shade.width, static_cast<float>(c.width));
        EXPECT_GE(shade.y + shade.height, height);
    }
}

// On a phone taller than the reference the free length is shared out above the title,
// between the logo and the buttons and below them, not left in one or two wide bands.
TEST(LayoutTest, TheHomeScreenSharesATallPhonesFreeLengthEvenly) {
    for (const auto& [width, height] : {std::pair{1080, 2340}, std::pair{1170, 2532}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ScreenScene scene("home-tall");
        scene.screenWidth = width;
        scene.screenHeight = height;
        scene.Start();
        scene.Load(NumberedQuestions(1, 1));
        scene.ToHome();
        scene.Run(2);  // the buttons have risen
        ASSERT_TRUE(scene.Find("collectCoinsBtn").activeSelf());
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect title = ScreenRect(scene.Find("title1Text"));
        const Rect logo = ScreenRect(scene.Find("logo"));
        const Rect play = ScreenRect(scene.Find("playBtn"));
        const Rect collect = ScreenRect(scene.Find("collectCoinsBtn"));
        const float above = title.y - (bar.y + bar.height);
        const float between = play.y - (logo.y + logo.height);
        const float below = static_cast<float>(height) - (collect.y + collect.height);
        const auto [least, most] = std::minmax({above, between, below});
        EXPECT_GT(least, 0);
        EXPECT_LT(most, 1.6f * least) << above << " " << between << " " << below;
    }
}

}  // namespace
}  // namespace topten
