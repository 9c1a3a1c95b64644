// The settings overlay's switches and drop-down, the message banner's slide, and the safe-area
// panels following the device.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "screens/MessagePopUp.h"
#include "screens/SafeAreaDetection.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Drives the settings overlay, the message banner and the safe-area panels through a ScreenScene,
// then checks positions, anchors and stored values after set amounts of frame time. Each test has
// its own directory tag and starts its scene before it touches GameDataManager or the static
// screen instances. Stored settings are changed between Start and the opening of the overlay, so
// the overlay has to pick them up. Views are held by reference across frames, which lets one
// view's later state be compared with its earlier one.
TEST(SettingsTest, KnobsShowTheStoredSwitchesAndEachPressMirrorsThem) {
    ScreenScene scene("settings");
    scene.Start();
    GameDataManager::ToggleSound();  // stored as off before the settings first open
    scene.ToHome();
    ASSERT_TRUE(scene.Tap("settingBtn"));
    scene.Run(0.3);
    View& sound = scene.Find("switchBallSound");
    View& music = scene.Find("switchBall");
    EXPECT_LT(sound.localPosition.x, 0) << "off side";
    EXPECT_GT(music.localPosition.x, 0) << "on side";
    EXPECT_FALSE(GameDataManager::isSoundOn());

    ASSERT_TRUE(scene.Tap("soundSwitch"));
    scene.Run(0.3);
    EXPECT_GT(sound.localPosition.x, 0);
    EXPECT_TRUE(GameDataManager::isSoundOn());
    const float musicOn = music.localPosition.x;
    // Two presses make a round trip, so the knob has to come back to the very position noted
    // above, not merely to the same side.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(scene.Tap("musicSwitch"));
        scene.Run(0.3);
    }
    EXPECT_FLOAT_EQ(music.localPosition.x, musicOn);
    EXPECT_TRUE(GameDataManager::isMusicOn());
    // The stored integer is 0 while isMusicOn() is true, so the key can't be read by its name. The
    // default of -1 would show that nothing was ever written.
    EXPECT_EQ(scene.engine().prefs().GetInt("isMusicOn", -1), 0);
}

TEST(SettingsTest, TheDropDownStartsAtTheStoredLanguageAndListsTwelve) {
    ScreenScene scene("settings-language");
    scene.Start();
    GameDataManager::SetCurrentLanguageIndex(3);
    scene.ToHome();
    ASSERT_TRUE(scene.Tap("settingBtn"));
    scene.Run(0.1);
    const Dropdown& dropdown = *scene.Find("languageBtn").dropdown;
    EXPECT_EQ(dropdown.options.size(), 12u);
    EXPECT_EQ(dropdown.value, 3);
    EXPECT_EQ(scene.Find("languageBtn/captionText").text->text, "Deutsch");
    ASSERT_TRUE(scene.Tap("languageBtn"));
    EXPECT_FALSE(scene.Tappable("backBtn")) << "the list is modal";
    // Picking an entry also has to close the list, which is why backBtn takes taps again at the
    // end.
    ASSERT_TRUE(scene.Tap("option[2]"));
    scene.Run(0.1);
    EXPECT_EQ(scene.Find("languageBtn/captionText").text->text, "Français");
    EXPECT_TRUE(scene.Tappable("backBtn"));
}

TEST(MessageBannerTest, SlidesInWithinHalfASecondAndIsBackAtTwoAndAHalf) {
    ScreenScene scene("banner");
    scene.Start();
    View& banner = scene.Find("MessagePopUp");
    const float rest = banner.localPosition.y;
    MessagePopUp::instance->ShowMessage("Data Not Available. Comming Soon!");
    struct Case {
        double at;
        float y;
    };
    // The times in the table count from ShowMessage, so each step runs only the difference: 0,
    // 0.5, 1.5 and 0.5 s. The first runs no frame and shows that ShowMessage alone leaves the
    // banner at rest.
    double now = 0;
    for (const Case& c : {Case{0, rest}, Case{0.5, 200}, Case{2, 200}, Case{2.5, rest}}) {
        scene.Run(c.at - now);
        now = c.at;
        EXPECT_FLOAT_EQ(banner.localPosition.y, c.y) << c.at;
    }
}

TEST(SafeAreaTest, PanelsFollowTheSafeAreaAsFractionsOfTheScreen) {
    ScreenScene scene("safe-area");
    scene.Start();
    View& home = scene.Find("HomeScreen");
    EXPECT_EQ(home.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(home.anchorMax, (Vec2{1, 1}));

    int raised = 0;
    SafeAreaDetection::OnSafeAreaChanged.Subscribe(&raised, [&raised](const Rect&) { ++raised; });
    Device& device = scene.engine().device();
    // Six frames with an unchanged safe area: the event is for changes, not for each frame.
    scene.Run(0.1);
    EXPECT_EQ(raised, 0) << "nothing changed";
    // y counts from the bottom: 108 of the 1920 rows are lost there and 1920 - 108 - 1728 = 84 at
    // the top. The anchors become 108 / 1920 = 0.05625 and 1836 / 1920 = 0.95625.
    device.safeArea = {0, 108, 1080, 1728};  // notch above, gesture bar below
    scene.engine().Frame(ScreenScene::kFrame);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(home.anchorMin.y, 108.0f / 1920);
    EXPECT_FLOAT_EQ(home.anchorMax.y, (108.0f + 1728) / 1920);
    EXPECT_FLOAT_EQ(scene.Find("TopBar").anchorMax.y, home.anchorMax.y);
    // A screen never shown yet is fitted when it first shows.
    ScreenManager::instance->ShowLevelSelectionScreen();
    EXPECT_FLOAT_EQ(scene.Find("LevelSelectionScreen").anchorMax.y, home.anchorMax.y);
    // One hidden during a change keeps its anchors until the next change it sees.
    device.safeArea = {0, 0, 1080, 1920};
    scene.engine().Frame(ScreenScene::kFrame);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(home.anchorMax.y, (108.0f + 1728) / 1920);
    EXPECT_FLOAT_EQ(scene.Find("LevelSelectionScreen").anchorMax.y, 1);
    // The event outlives this test while the lambda refers to a local, so the subscription has to
    // go before raised does. Its address is the key used for both calls.
    SafeAreaDetection::OnSafeAreaChanged.Unsubscribe(&raised);
}

}  // namespace
}  // namespace topten
