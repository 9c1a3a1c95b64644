// The ad manager over the stand-in ad network: initialisation, both full-screen kinds through
// load, show, close and failure, the reward action, the identifiers per platform, the banner.
#include <gtest/gtest.h>

#include "RewardsScene.h"
#include "rewards/AdManager_Admob.h"

namespace topten {
namespace {

AdManager_Admob& Ads() {
    return *AdManager_Admob::instance;
}

TEST(AdManager, ShowingBeforeInitialisationDoesNothing) {
    RewardsScene scene("before-init");
    scene.Build();  // the SDK has not answered yet
    int rewards = 0;
    Ads().ShowInterstitialAd();
    Ads().ShowRewardedVideoAd([&rewards] { ++rewards; });
    EXPECT_FALSE(Ads().IsInterstitialAdLoaded());
    EXPECT_FALSE(Ads().IsRewardedAdLoaded());
    EXPECT_EQ(scene.ads().InterstitialLoads(), 0);
    EXPECT_EQ(scene.ads().RewardedLoads(), 0);

    scene.Run(0.1);
    EXPECT_TRUE(scene.Logged(LogLevel::Plain, "Admob Ads initialization complete."));
    EXPECT_TRUE(Ads().IsInit);
    EXPECT_TRUE(Ads().IsInterstitialAdLoaded());
    EXPECT_TRUE(Ads().IsRewardedAdLoaded());
    // The early requests were dropped, not queued: both kinds are loaded now, yet nothing opens
    // and the reward action has not run.
    EXPECT_FALSE(scene.ads().Showing());
    EXPECT_EQ(rewards, 0);
}

TEST(AdManager, InterstitialShowsAndIsReloadedAfterItsClose) {
    RewardsScene scene("interstitial");
    // The one-second delay separates a load's request from its arrival, so the state between the
    // two can be checked; each Run(1.1) below steps just past it.
    scene.adSettings.loadDelaySeconds = 1;
    scene.Start();
    scene.Run(1.1);
    ASSERT_TRUE(Ads().IsInterstitialAdLoaded());
    EXPECT_TRUE(scene.Logged(LogLevel::Plain,
                             "Interstitial ad loaded with response : stand-in response 1 for "
                             "ca-app-pub-3940256099942544/1033173712"));

    Ads().ShowInterstitialAd();
    scene.Frame();
    EXPECT_TRUE(scene.ads().Showing());
    EXPECT_TRUE(scene.Shown("StandInAd"));
    for (const char* line :
         {"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
          "Interstitial ad paid 1000 USD."}) {
        EXPECT_TRUE(scene.Logged(LogLevel::Plain, line)) << line;
    }
    // An advertisement stops counting as loaded once it is shown, even while it is still on
    // screen.
    EXPECT_FALSE(Ads().IsInterstitialAdLoaded());

    ASSERT_TRUE(scene.ads().Close());
    scene.Frame();
    EXPECT_FALSE(scene.Shown("StandInAd"));
    EXPECT_TRUE(scene.Logged(LogLevel::Plain, "Interstitial ad full screen content closed."));
    // One load came from initialisation and one from the close.
    EXPECT_EQ(scene.ads().InterstitialLoads(), 2);
    EXPECT_EQ(Ads().interstitial, nullptr);  // the closed one was destroyed before the reload
    scene.Run(1.1);
    EXPECT_TRUE(Ads().IsInterstitialAdLoaded());
}

TEST(AdManager, FailedLoadsWaitForTheNextShowRequest) {
    RewardsScene scene("nofill");
    scene.adSettings.fill = false;
    scene.Start();
    scene.Run(1);
    EXPECT_TRUE(scene.Logged(LogLevel::Error,
                             "interstitial ad failed to load an ad with error : No fill."));
    EXPECT_TRUE(
        scene.Logged(LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill."));
    EXPECT_EQ(scene.ads().InterstitialLoads(), 1);  // no retry by itself

    scene.ads().SetFill(true);
    // Nothing is loaded at this point, so the request starts a load and ends there. The
    // advertisement arrives within the 0.1 seconds but does not open by itself; showing it would
    // take another request.
    Ads().ShowInterstitialAd();
    scene.Run(0.1);
    EXPECT_FALSE(scene.ads().Showing());  // this request only loads
    EXPECT_EQ(scene.ads().InterstitialLoads(), 2);
    EXPECT_TRUE(Ads().IsInterstitialAdLoaded());
}

TEST(AdManager, RewardedAdRewardsOnlyAWatchedShowAndOnlyOnce) {
    struct Case {
        const char* name;
        bool ready;           // a rewarded advertisement is loaded at the request
        double watchSeconds;  // how long it stays on screen before the player's action
        bool watchToTheEnd;   // the player's action: plays to the end (true) or closes
        int rewards;
    };
    // With the added 0.1 seconds, the closed case stays on screen for 2.1 seconds, too short for
    // the countdown to report the reward, and the last case for 6.1, long enough. That case then
    // gets a second report from Watch, and the count must still be 1.
    const Case cases[] = {
        {"not ready: only a load", false, 0, true, 0},
        {"closed before the reward", true, 2, false, 0},
        {"watched", true, 0, true, 1},
        // The countdown reports the reward, then playing to the end reports it again.
        {"reward reported twice", true, 6, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsScene scene("rewarded");
        // Without fill the initial load fails, which is how the not-ready case comes about.
        scene.adSettings.fill = c.ready;
        scene.Start();
        scene.Run(0.1);
        // Taken after the initial load, so the final check counts just what the request led to:
        // one load started by the request itself when nothing was ready, or one started by the
        // close.
        const int loadsBefore = scene.ads().RewardedLoads();
        int rewards = 0;
        Ads().ShowRewardedVideoAd([&rewards] { ++rewards; });
        scene.Run(c.watchSeconds + 0.1);
        if (c.ready) {
            ASSERT_TRUE(c.watchToTheEnd ? scene.ads().Watch() : scene.ads().Close());
            scene.Frame();
            EXPECT_TRUE(scene.Logged(LogLevel::Plain, "Rewarded ad full screen content closed."));
        } else {
            EXPECT_FALSE(scene.ads().Showing());
        }
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(scene.ads().RewardedLoads(), loadsBefore + 1);  // a fresh one is requested
    }
}

TEST(AdManager, ASecondManagerRemovesItself) {
    RewardsScene scene("second");
    scene.Start();
    AdManager_Admob* first = AdManager_Admob::instance;
    View& extra = scene.engine().root().AddChild("extraAds");
    // Awake is called directly, so the removal and the unchanged instance can be checked before
    // another frame runs.
    extra.AddBehaviour<AdManager_Admob>().Awake();
    EXPECT_TRUE(extra.destroyed());
    EXPECT_EQ(AdManager_Admob::instance, first);
    scene.Frame();
    EXPECT_EQ(scene.ads().InterstitialLoads(), 1);  // the second one never initialised
}

TEST(AdManager, IdentifierOfTheRunningPlatform) {
    struct Case {
        PlatformKind platform;
        AdID ids;
        const char* expected;  // nullptr: none
    };
    // With both identifiers given, the desktop takes the Android one, as an Android device does,
    // and an iPhone takes its own.
    const Case cases[] = {
        {PlatformKind::Desktop, {"android-unit", "ios-unit"}, "android-unit"},
        {PlatformKind::Desktop, {"", "ios-unit"}, "ios-unit"},
        {PlatformKind::Android, {"android-unit", "ios-unit"}, "android-unit"},
        {PlatformKind::IPhone, {"android-unit", "ios-unit"}, "ios-unit"},
        {PlatformKind::Android, {"", "ios-unit"}, nullptr},
        {PlatformKind::Desktop, {"", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ids.Android_ID) + "/" + c.ids.IOS_ID);
        RewardsScene scene("ids");
        scene.platform = c.platform;
        // Only the interstitial identifier is replaced, and before Start, because loading begins
        // with initialisation. The response text repeats the identifier, which shows which one was
        // used.
        scene.settings.interstitialAdID = c.ids;
        scene.Start();
        scene.Run(0.1);
        if (c.expected) {
            EXPECT_TRUE(scene.Logged(LogLevel::Plain,
                                     "Interstitial ad loaded with response : stand-in response "
                                     "1 for " +
                                         std::string(c.expected)));
        } else {
            // Without a usable identifier the manager logs this message and sends no request to
            // the network.
            EXPECT_TRUE(scene.Logged(LogLevel::Plain, "Ads Not supported on this platform"));
            EXPECT_EQ(scene.ads().InterstitialLoads(), 0);
        }
        // The application identifier follows the platform alone, whether or not an advertisement
        // identifier was found: iPhone has its own, and the others, desktop included, use the
        // Android one.
        EXPECT_EQ(Ads()._gameId, c.platform == PlatformKind::IPhone
                                     ? scene.settings.adIOSAppId
                                     : scene.settings.adAndroidAppId);
    }
}

TEST(AdManager, BannerLoadsAndAFailedLoadStartsAnotherAtOnce) {
    RewardsScene scene("banner");
    scene.adSettings.fill = false;
    scene.adSettings.loadDelaySeconds = 1;
    scene.Start();
    scene.Run(0.1);
    Ads().LoadBannerAd();
    // Counted from LoadBannerAd, the first load fails at about 1 second and the one it starts
    // fails at about 2, so 2.1 seconds give exactly two errors and leave a third load under way.
    scene.Run(2.1);
    EXPECT_EQ(scene.CountLogged(LogLevel::Error,
                                "Banner view failed to load an ad with error : No fill."),
              2);

    scene.ads().SetFill(true);  // for the loads after the one under way
    // The third load still fails at about 3 seconds, and the fourth, started after fill was turned
    // on, arrives at about 4, just inside this run.
    scene.Run(2);
    EXPECT_TRUE(scene.Logged(LogLevel::Plain,
                             "Banner view loaded an ad with response : stand-in banner for "
                             "ca-app-pub-3940256099942544/6300978111"));
    Ads().HideBannerAd();
    // Hiding gives the banner up altogether: the manager holds no view afterwards.
    EXPECT_EQ(Ads().bannerView, nullptr);
}

}  // namespace
}  // namespace topten
