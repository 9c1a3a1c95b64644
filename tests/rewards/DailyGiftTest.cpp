// The daily reward over the stand-in ad network: the wait for an advertisement, the gift, the
// offer and what the player's answer and the advertisement bring.
#include <gtest/gtest.h>

#include "RewardsScene.h"
#include "rewards/DailyGiftManager.h"

namespace topten {
namespace {

DailyGiftManager& Gift() {
    return *DailyGiftManager::instance;
}

// Runs frames until `done` or `limit` seconds; the game time it took.
template <class Done>
double RunUntil(RewardsScene& scene, Done done, double limit) {
    double waited = 0;
    while (!done() && waited < limit) {
        scene.Frame(RewardsScene::kFrame);
        waited += RewardsScene::kFrame;
    }
    return waited;
}

TEST(DailyGift, TheWaitEndsWhenAnAdvertisementIsReadyOrAfterEightSeconds) {
    struct Case {
        const char* name;
        bool fill;
        double loadDelay;
        double earliest, latest;  // when the wait ends, in seconds after the press
        bool offer;               // the offer pop-up, else the final one
    };
    const Case cases[] = {
        {"ready at the press", true, 0, 0, 0, true},
        {"ready after 3 s", true, 3, 3.0, 3.5 + RewardsScene::kFrame, true},
        {"none at all: 16 waits", false, 0, 8.0, 8.0 + RewardsScene::kFrame, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsScene scene("gift-wait");
        scene.adSettings = {c.fill, c.loadDelay};
        scene.Start();
        scene.Frame();  // the SDK's initialisation answers and the first loads go out
        if (c.loadDelay == 0) {
            scene.Frame(RewardsScene::kFrame);
        }
        const int before = scene.Coins();
        ASSERT_TRUE(scene.Shown("collectCoinsBtn"));

        Gift().GetRewards();
        EXPECT_EQ(scene.Text("dailyRewardLoadingText"), "Loading Daily Reward");
        const double waited = RunUntil(
            scene, [&scene] { return !scene.Shown("rewardLoadingPopUp"); }, 10);
        EXPECT_GE(waited + 1e-6, c.earliest);
        EXPECT_LE(waited, c.latest + 1e-6);

        EXPECT_EQ(scene.Shown("rewardPopUpForMore"), c.offer);
        EXPECT_EQ(scene.Shown("rewardCollectedFinal"), !c.offer);
        EXPECT_EQ(scene.Coins(), before + 2);
        EXPECT_EQ(scene.Played("coinAwardedSound"), 1);
        EXPECT_FALSE(scene.Shown("collectCoinsBtn"));
        EXPECT_EQ(scene.Text(c.offer ? "dailyReward1Text" : "dailyReward2Text"),
                  "Daily Reward Collected");
    }
}

TEST(DailyGift, TheAnswerToTheOfferDecidesTheExtraCoins) {
    enum class Answer { No, YesWatched, YesClosedEarly, YesButExpired };
    struct Case {
        const char* name;
        Answer answer;
        int coins;        // over the balance before the press
        bool finalShown;  // at the end
    };
    const Case cases[] = {
        {"no", Answer::No, 2, false},
        {"yes, watched to the reward", Answer::YesWatched, 4, true},
        {"yes, closed before the reward", Answer::YesClosedEarly, 2, false},
        {"yes, but no longer ready", Answer::YesButExpired, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsScene scene("gift-offer");
        scene.adSettings.expirySeconds = 30;
        scene.Start();
        scene.Run(0.1);
        const int before = scene.Coins();
        Gift().GetRewards();
        scene.Frame();
        ASSERT_TRUE(scene.Shown("rewardPopUpForMore"));

        if (c.answer == Answer::No) {
            Gift().NoBtnClicked();
        } else {
            if (c.answer == Answer::YesButExpired) {
                scene.Run(31);
            }
            Gift().YesBtnClicked();
            EXPECT_EQ(scene.ads().Showing(), c.answer != Answer::YesButExpired);
            scene.Run(1);
            if (c.answer == Answer::YesWatched) {
                scene.ads().Watch();
            } else if (c.answer == Answer::YesClosedEarly) {
                scene.ads().Close();
            }
            scene.Frame();
        }
        EXPECT_FALSE(scene.Shown("rewardPopUpForMore"));
        EXPECT_EQ(scene.Shown("rewardCollectedFinal"), c.finalShown);
        EXPECT_EQ(scene.Coins(), before + c.coins);
        if (c.answer == Answer::YesWatched) {
            EXPECT_EQ(scene.CoinsInPlayerFile(), before + 4);
        }
        // Only the gift of the day rings; the advertisement's coins come silently.
        EXPECT_EQ(scene.Played("coinAwardedSound"), 1);
        EXPECT_FALSE(scene.Shown("collectCoinsBtn"));
    }
}

TEST(DailyGift, TheRewardIsSavedWhileTheAdvertisementIsStillOnScreen) {
    RewardsScene scene("gift-saved");
    scene.Start();
    scene.Run(0.1);
    const int before = scene.Coins();
    Gift().GetRewards();
    scene.Frame();
    Gift().YesBtnClicked();
    scene.Run(5.1);  // the stand-in's advertisement has played to its reward
    ASSERT_TRUE(scene.ads().Showing());
    EXPECT_EQ(scene.CoinsInPlayerFile(), before + 4);
    EXPECT_EQ(scene.engine().prefs().GetInt("Coins"), before + 4);
    EXPECT_TRUE(scene.Shown("rewardCollectedFinal"));
}

}  // namespace
}  // namespace topten
