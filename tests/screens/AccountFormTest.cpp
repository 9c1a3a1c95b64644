// The account form as a player reads it: every empty field names what it asks for, the focused
// one too, and the restoring form, which asks for no repeated password, leaves no gap for it.
#include <gtest/gtest.h>

#include <string>

#include "ScreenScene.h"
#include "screens/TextField.h"

namespace topten {
namespace {

std::string Shown(ScreenScene& scene, const char* field) {
    return scene.Find(std::string(field) + "Text").text->text;
}

float Bottom(const Rect& rect) {
    return rect.y + rect.height;
}

TEST(AccountFormTest, EmptyFieldsNameWhatTheyAskForAndRestoringLeavesNoGap) {
    ScreenScene scene;
    scene.Start();
    scene.ToHome();
    ASSERT_TRUE(scene.Tap("settingBtn"));
    float savingHeight = 0;
    for (const char* opener : {"saveProgressBtn", "restoreProgressBtn"}) {
        SCOPED_TRACE(opener);
        ASSERT_TRUE(scene.Tap(opener));
        scene.Run(0.5);
        const TextField& email = *scene.Find("accountEmailField").GetBehaviour<TextField>();
        ASSERT_EQ(TextField::focused, &email);
        const std::string focusedEmpty = Shown(scene, "accountEmailField");
        EXPECT_TRUE(focusedEmpty.starts_with("|")) << focusedEmpty;
        EXPECT_GT(focusedEmpty.size(), 1u) << "the focused empty field names what it asks for";
        EXPECT_EQ(scene.Find("accountEmailFieldText").text->color, email.placeholderColor);
        EXPECT_FALSE(Shown(scene, "accountPasswordField").empty());

        const float height = ScreenRect(scene.Find("AccountPopUp/panel")).height;
        const Rect message = ScreenRect(scene.Find("accountMessageText"));
        const float lastField = Bottom(ScreenRect(
            scene.Find(scene.Find("accountRepeatField").activeSelf() ? "accountRepeatField"
                                                                     : "accountPasswordField")));
        // Screen rows grow downwards: the message stands just below the last field shown.
        EXPECT_GT(message.y, lastField - 1);
        EXPECT_LT(message.y - lastField, 60);
        if (savingHeight == 0) {
            savingHeight = height;
        } else {
            EXPECT_LT(height, savingHeight) << "restoring takes one field's room less";
        }
        ASSERT_TRUE(scene.Tap("accountCancelBtn"));
        scene.Run(0.5);
    }
}

}  // namespace
}  // namespace topten
