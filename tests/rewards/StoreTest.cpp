// The store's rewarded offer over the stand-in ad network: the stored cool-down, its countdown
// label, the device clock, restarts, a language change and a stored time that does not read.
#include <gtest/gtest.h>

#include "RewardsScene.h"
#include "rewards/StoreScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

StoreScreen& Store() {
    return *StoreScreen::instance;
}

// Opens the store as the shop button does and lets it start.
void OpenStore(RewardsScene& scene) {
    ScreenManager::instance->ShowStoreScreen();
    scene.Frame();
}

bool OfferPressable(RewardsScene& scene) {
    return scene.Find("StoreScreen/timerBtn")->button->interactable;
}

// The reward taken at the wall clock's moment `at`.
void TakeTheOffer(RewardsScene& scene, const char* at) {
    scene.engine().wallClock().Set(*LocalDateTime::Parse(at));
    Store().ShowRwAdFromStore();
    ASSERT_TRUE(scene.ads().Showing());
    scene.ads().Watch();
    scene.Frame();
}

// The label after the clock has been set to `at` plus `fraction` of a second.
std::string LabelAt(RewardsScene& scene, const char* at, double fraction = 0) {
    scene.engine().wallClock().Set(*LocalDateTime::Parse(at));
    scene.Frame(fraction);
    Store().CheckTimer();  // its first refresh runs at once
    return scene.Text("StoreScreen/playText");
}

class StoreOffer : public testing::Test {
  protected:
    void SetUp() override {
        scene_.Start();
        scene_.Run(scene_.settings.splashSeconds + 0.1);  // the splash hands over to home
        OpenStore(scene_);
    }
    RewardsScene scene_{"store"};
};

TEST_F(StoreOffer, FreshInstallationOffersPlay) {
    EXPECT_FALSE(scene_.engine().prefs().HasKey("NextWatchTime"));
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "Play");
    EXPECT_TRUE(OfferPressable(scene_));
}

TEST_F(StoreOffer, TheRewardStartsTheCoolDownShownAsMinutesAndSeconds) {
    const int before = scene_.Coins();
    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    EXPECT_EQ(scene_.Coins(), before + 2);
    EXPECT_EQ(scene_.CoinsInPlayerFile(), before + 2);
    EXPECT_EQ(scene_.engine().prefs().GetString("NextWatchTime"), "2024-05-01T14:30:00");

    struct Case {
        const char* at;
        double fraction;
        const char* label;
    };
    const Case cases[] = {
        {"2024-05-01T14:00:00", 0.5, "29:59"}, {"2024-05-01T14:29:55", 0.4, "0:4"},  // 4.6 s left
        {"2024-05-01T14:29:59", 0.9, "0:0"},   {"2024-05-01T14:30:00", 0, "Play"},
        {"2024-05-01T15:00:00", 0, "Play"},  // the clock set forward ends it early
        {"2024-05-01T13:00:00", 0, "30:0"},  // set back: never more than one cool-down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(LabelAt(scene_, c.at, c.fraction), c.label);
        EXPECT_EQ(OfferPressable(scene_), std::string(c.label) == "Play");
    }
}

TEST_F(StoreOffer, TheLabelIsRefreshedTwiceASecondAndPressesWhileRestingDoNothing) {
    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    scene_.Run(1);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "29:59");
    scene_.Run(1);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "29:58");
    Store().ShowRwAdFromStore();
    EXPECT_FALSE(scene_.ads().Showing());

    // A language change puts the localised word up until the next refresh.
    Store().OnLanguageChangeEvent();
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "Play");
    scene_.Run(0.5);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "29:57");
}

TEST_F(StoreOffer, ClosingBeforeTheRewardStartsNoCoolDown) {
    const int before = scene_.Coins();
    Store().ShowRwAdFromStore();
    ASSERT_TRUE(scene_.ads().Showing());
    scene_.ads().Close();
    scene_.Run(0.6);
    EXPECT_EQ(scene_.Coins(), before);
    EXPECT_FALSE(scene_.engine().prefs().HasKey("NextWatchTime"));
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "Play");
}

TEST_F(StoreOffer, SettingTheClockBackNeverMakesTheWaitLongerThanOneCoolDown) {
    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    struct Case {
        const char* at;
        const char* label;
        const char* stored;  // "NextWatchTime" afterwards
    };
    const Case cases[] = {
        {"2024-05-01T13:50:00", "30:0", "2024-05-01T14:20:00"},  // back 10 minutes
        {"2023-05-01T14:00:00", "30:0", "2023-05-01T14:30:00"},  // back a year
        {"2023-05-01T14:29:59", "0:1", "2023-05-01T14:30:00"},
        {"2023-05-01T14:30:00", "Play", "2023-05-01T14:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(LabelAt(scene_, c.at), c.label);
        EXPECT_EQ(scene_.engine().prefs().GetString("NextWatchTime"), c.stored);
    }
    // Game time moves the clock on: a year back still ends after one cool-down of play.
    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    LabelAt(scene_, "2023-01-01T00:00:00");
    EXPECT_FALSE(OfferPressable(scene_));
    scene_.Run(30 * 60 + 1);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "Play");
    EXPECT_TRUE(OfferPressable(scene_));
}

TEST_F(StoreOffer, TheCoolDownContinuesAcrossARestart) {
    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    scene_.Start();
    scene_.Run(scene_.settings.splashSeconds + 0.1);
    scene_.engine().wallClock().Set(*LocalDateTime::Parse("2024-05-01T14:10:00"));
    OpenStore(scene_);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "20:0");
    EXPECT_FALSE(OfferPressable(scene_));
}

TEST_F(StoreOffer, AStoredTimeThatDoesNotReadLeavesTheOfferAvailableUntilTheNextReward) {
    scene_.engine().prefs().SetString("NextWatchTime", "6/15/2024 3:04:05 PM");
    scene_.Run(2);
    EXPECT_EQ(scene_.Text("StoreScreen/playText"), "Play");
    EXPECT_TRUE(OfferPressable(scene_));
    const std::string logged =
        "NextWatchTime cannot be read, the store's offer is available: \"6/15/2024 3:04:05 PM\"";
    EXPECT_EQ(scene_.CountLogged(LogLevel::Error, logged), 1);

    TakeTheOffer(scene_, "2024-05-01T14:00:00");
    EXPECT_EQ(scene_.engine().prefs().GetString("NextWatchTime"), "2024-05-01T14:30:00");
}

}  // namespace
}  // namespace topten
