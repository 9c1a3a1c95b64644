// The home screen: the daily offer across days, months, midnight and a year boundary; play
// before the data has arrived; the buttons' rise and the logo count.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "platform/Rest.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Runs the home screen inside a ScreenScene under a chosen local clock and reads the result from
// the views and the stored preferences. Calling Start again on one scene plays a restart of the
// game, with what the earlier run stored still there, and that is how the daily offer is tested
// from one date to another. The offer itself is read from whether the collect button is switched
// on. The play and rise tests use the same scene, the first with a fake REST backend, the second
// by stepping time with Run.
bool Offered(ScreenScene& scene) {
    return scene.Find("collectCoinsBtn").activeSelf();
}

TEST(HomeScreenTest, TheCollectButtonIsOfferedOncePerCalendarDate) {
    struct Case {
        const char* name;
        LocalDateTime first, second;
        bool offeredAgain;
    };
    const Case cases[] = {
        {"same day", {2024, 5, 1, 9, 0, 0}, {2024, 5, 1, 22, 0, 0}, false},
        {"next day", {2024, 5, 1, 9, 0, 0}, {2024, 5, 2, 9, 0, 0}, true},
        {"same day number, next month", {2024, 1, 5, 9, 0, 0}, {2024, 2, 5, 9, 0, 0}, true},
        {"just after midnight", {2024, 5, 1, 23, 59, 0}, {2024, 5, 2, 0, 1, 0}, true},
        {"same date, next year", {2023, 12, 31, 9, 0, 0}, {2024, 12, 31, 9, 0, 0}, true},
        {"new year's day", {2023, 12, 31, 9, 0, 0}, {2024, 1, 1, 9, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case: the "first run" check below holds only when no date is stored
        // yet.
        ScreenScene scene("home-days");
        scene.Start(c.first);
        EXPECT_TRUE(Offered(scene)) << "a first run";
        // The fallback of 60 is no day of a month, so a key that was not written fails here
        // instead of passing by chance.
        EXPECT_EQ(scene.engine().prefs().GetInt("SavedData", 60), c.first.day);
        scene.Start(c.second);
        EXPECT_EQ(Offered(scene), c.offeredAgain);
        // Without a second offer the stored day must stay. Where both days are equal, as on 31
        // December of two years, this check cannot tell the cases apart and the one above decides.
        EXPECT_EQ(scene.engine().prefs().GetInt("SavedData", 60),
                  c.offeredAgain ? c.second.day : c.first.day);
    }
}

TEST(HomeScreenTest, AClockSetBackOrFlippedBetweenTwoDaysOffersNothingUntilALaterDay) {
    ScreenScene scene("home-flip");
    const LocalDateTime may1{2024, 5, 1, 9, 0, 0}, may2{2024, 5, 2, 9, 0, 0};
    int offers = 0;
    for (int start = 0; start < 8; ++start) {
        // Start 0 (May 1) and start 1 (May 2) make an offer. From start 2 on, the clock shows
        // either a day before the stored May 2 or May 2 itself, so the sum stays at 2.
        scene.Start(start % 2 == 0 ? may1 : may2);
        offers += Offered(scene);
    }
    EXPECT_EQ(offers, 2) << "May 1 and May 2 once each";
    EXPECT_EQ(scene.engine().prefs().GetString("SavedDate"), "2024-05-02");

    // A year back, then the day after the last offer.
    scene.Start({2023, 5, 3, 9, 0, 0});
    EXPECT_FALSE(Offered(scene));
    scene.Start({2024, 5, 3, 0, 0, 1});
    EXPECT_TRUE(Offered(scene));
    // A stored date that does not read is no date: the offer is made and the date mended.
    scene.engine().prefs().SetString("SavedDate", "9999-99-99");
    scene.Start({2024, 5, 3, 10, 0, 0});
    // May 3 was already offered a few lines up, so an offer here can come only from the unreadable
    // date.
    EXPECT_TRUE(Offered(scene));
    EXPECT_EQ(scene.engine().prefs().GetString("SavedDate"), "2024-05-03");
}

TEST(HomeScreenTest, AGameLeftRunningPastMidnightOffersNothingNewUntilTheNextStart) {
    ScreenScene scene("home-midnight");
    scene.Start({2024, 5, 1, 23, 59, 58});
    scene.ToHome();
    scene.Find("collectCoinsBtn").SetActive(false);  // as collecting the reward does
    // Leaving home and showing it again gives the screen its chance to switch the button back on
    // under the new date.
    ScreenManager::instance->ShowGameSelectScreen();
    scene.Run(3);  // past midnight
    ScreenManager::instance->ShowHomeScreen();
    scene.Run(1);
    EXPECT_FALSE(Offered(scene));
}

TEST(HomeScreenTest, PlayWithoutDataStartsTheLoadingAgainAndStays) {
    ScreenScene scene("home-play");
    scene.Start();
    scene.ToHome();
    auto& rest = dynamic_cast<FakeRest&>(scene.engine().rest());
    // The start's sign-up has failed: the press starts the loading again.
    ASSERT_TRUE(rest.Fail(503, "unavailable"));
    // Counted before the tap, so that growth proves the press itself sent a request.
    const std::size_t sent = rest.History().size();
    ASSERT_FALSE(GameDataManager::questionsData);
    ASSERT_TRUE(scene.Tap("playBtn"));
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 0);
    EXPECT_EQ(scene.Find("messageText").text->text, "Server unreachable. Tap Play to retry.")
        << "the press says why it stays";
    // Must hold before back() is read: it makes the last entry one sent after the tap.
    ASSERT_GT(rest.History().size(), sent);
    EXPECT_NE(rest.History().back().url.find("accounts:signUp"), std::string::npos);

    scene.Load(NumberedQuestions(1, 1));
    ASSERT_TRUE(scene.Tap("playBtn"));
    EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 1);
}

TEST(HomeScreenTest, ButtonsRiseFromBelowAndTheLogoCountsToTen) {
    ScreenScene scene("home-rise");
    scene.Start();
    scene.ToHome();
    View& play = scene.Find("playBtn");
    View& collect = scene.Find("collectCoinsBtn");
    // The resting heights are read before home is shown again, since showing it moves both buttons
    // down to -500.
    const float playRest = play.localPosition.y, collectRest = collect.localPosition.y;
    View& logo = scene.Find("logoText");
    EXPECT_EQ(logo.text->text, "10");

    ScreenManager::instance->ShowGameSelectScreen();
    ScreenManager::instance->ShowHomeScreen();
    EXPECT_EQ(play.localPosition, (Vec3{0, -500, 0}));
    EXPECT_EQ(collect.localPosition.y, -500);
    scene.Run(0.5);
    EXPECT_EQ(play.localPosition.y, -500) << "half a second's wait";
    // 0.75 s after showing, the rise is under way; at 1.05 s, after the next step, it must have
    // ended exactly at rest.
    scene.Run(0.25);
    EXPECT_GT(play.localPosition.y, -500);
    scene.Run(0.3);
    EXPECT_FLOAT_EQ(play.localPosition.y, playRest);
    EXPECT_FLOAT_EQ(collect.localPosition.y, collectRest);
    EXPECT_EQ(logo.text->text, "5");
    scene.Run(1);
    EXPECT_EQ(logo.text->text, "10");
}

}  // namespace
}  // namespace topten
