// Where a tap would reach a text field: the places the browser's page focuses its input element
// at within the tap, so a phone opens its keyboard. Only fields on show and uncovered count.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScreenScene.h"
#include "screens/TextField.h"

namespace topten {
namespace {

struct Expected {
    const char* field;
    bool secret;
};

void ExpectSpots(ScreenScene& scene, const std::vector<Expected>& expected) {
    const std::vector<TextFieldSpot> spots = TextField::Tappable(scene.engine().root());
    ASSERT_EQ(spots.size(), expected.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(expected[i].field);
        const View& field = scene.Find(expected[i].field);
        for (const auto& [got, want] : {std::pair{spots[i].area, ScreenRect(field)},
                                        std::pair{spots[i].reach, HitRect(field)}}) {
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
            EXPECT_FLOAT_EQ(got.width, want.width);
            EXPECT_FLOAT_EQ(got.height, want.height);
        }
        EXPECT_EQ(spots[i].secret, expected[i].secret);
        EXPECT_TRUE(scene.Tappable(expected[i].field));
    }
}

TEST(TextFieldSpotsTest, OnlyTheFieldsOfTheShownFormUncoveredCount) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ScreenScene scene;
        scene.screenWidth = width;
        scene.screenHeight = height;
        scene.Start();
        scene.ToHome();
        ExpectSpots(scene, {});
        ASSERT_TRUE(scene.Tap("settingBtn"));
        ExpectSpots(scene, {});

        ASSERT_TRUE(scene.Tap("saveProgressBtn"));
        scene.Run(0.5);
        ExpectSpots(scene, {{"accountEmailField", false},
                            {"accountPasswordField", true},
                            {"accountRepeatField", true}});
        // The keep-which question over the form leaves no field within reach.
        View& question = scene.Find("KeepProgressPopUp");
        question.SetActive(true);
        ExpectSpots(scene, {});
        question.SetActive(false);
        ASSERT_TRUE(scene.Tap("accountCancelBtn"));
        ExpectSpots(scene, {});

        ASSERT_TRUE(scene.Tap("restoreProgressBtn"));
        scene.Run(0.5);
        ExpectSpots(scene, {{"accountEmailField", false}, {"accountPasswordField", true}});
        scene.PressBack();
        ExpectSpots(scene, {});
    }
}

}  // namespace
}  // namespace topten
