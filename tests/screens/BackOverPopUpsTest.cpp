// The back action over each pop-up: the top-most one closes first, as its own control would, and
// nothing behind it moves; the next back follows the screen rules.
#include <gtest/gtest.h>

#include <functional>

#include "ScreenScene.h"
#include "data/CoinManager.h"
#include "gameplay/GamePlayManager.h"
#include "rewards/DailyGiftManager.h"
#include "screens/BackSteps.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

int Coins() {
    return CoinManager::instance->GetCoinValue();
}

bool Shown(const View* view) {
    return view && view->activeInHierarchy();
}

// Into the frontier level of pack 1 (the first-game how-to-play pop-up opens over it).
void IntoTheLevel(ScreenScene& scene) {
    ASSERT_TRUE(scene.Tap("playBtn"));
    ASSERT_TRUE(scene.Tap("packBtn[1]"));
    ASSERT_TRUE(scene.Tap("levelRows[4]"));
}

void OpenTheStoreAndItsAdvertisement(ScreenScene& scene) {
    ASSERT_TRUE(scene.Tap("shopBtn"));
    scene.Run(0.1);
    ASSERT_TRUE(scene.Tap("StoreScreen/timerBtn"));
    scene.Run(0.1);
}

struct Case {
    const char* name;
    bool adsFill;
    std::function<void(ScreenScene&)> open;
    std::function<View*(ScreenScene&)> popUp;
    bool backCloses;  // false: back waits with the pop-up
    int screenAfter;  // the main screen after the first back
    int coinsAdded;   // by the time of the first back, and still after it
    // What the second back does, by the screen rules.
    std::function<void(ScreenScene&)> thenBack;
};

View* Gift(View* DailyGiftManager::*popUp) {
    return DailyGiftManager::instance->*popUp;
}

const Case kCases[] = {
    {"how to play over the settings on home", false,
     [](ScreenScene& scene) {
         ASSERT_TRUE(scene.Tap("settingBtn"));
         ASSERT_TRUE(scene.Tap("howToPlayBtn"));
     },
     [](ScreenScene&) { return GamePlayManager::instance->HowToPlayHelpPopUp; }, true, 0, 0,
     [](ScreenScene& scene) {
         EXPECT_TRUE(ScreenManager::instance->IsSettingOn()) << "the settings stay under it";
         scene.PressBack();
         EXPECT_FALSE(ScreenManager::instance->IsSettingOn());
     }},
    {"how to play over a level", false, IntoTheLevel,
     [](ScreenScene&) { return GamePlayManager::instance->HowToPlayHelpPopUp; }, true, 3, 0,
     [](ScreenScene& scene) {
         scene.PressBack();
         EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
     }},
    {"the daily reward's offer, as its No", true,
     [](ScreenScene& scene) { ASSERT_TRUE(scene.Tap("collectCoinsBtn")); },
     [](ScreenScene&) { return Gift(&DailyGiftManager::rewardPopUpForMore); }, true, 0, 2,
     [](ScreenScene& scene) {
         EXPECT_FALSE(scene.ads().Showing()) << "no advertisement was asked for";
         EXPECT_FALSE(Shown(Gift(&DailyGiftManager::rewardCollectedFinal)));
     }},
    {"the final reward pop-up, as its close", false,
     [](ScreenScene& scene) {
         ASSERT_TRUE(scene.Tap("collectCoinsBtn"));
         scene.Run(8.5);
     },
     [](ScreenScene&) { return Gift(&DailyGiftManager::rewardCollectedFinal); }, true, 0, 2,
     [](ScreenScene& scene) {
         scene.PressBack();
         EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 0);
     }},
    {"the loading pop-up waits", false,
     [](ScreenScene& scene) {
         ASSERT_TRUE(scene.Tap("collectCoinsBtn"));
         scene.Run(1);
     },
     [](ScreenScene&) { return Gift(&DailyGiftManager::rewardLoadingPopUp); }, false, 0, 0,
     [](ScreenScene& scene) {
         scene.Run(8);  // the wait ends as it would have: the gift and the final pop-up
         EXPECT_FALSE(Shown(Gift(&DailyGiftManager::rewardLoadingPopUp)));
         EXPECT_TRUE(Shown(Gift(&DailyGiftManager::rewardCollectedFinal)));
     }},
    {"an advertisement, as its close: no reward", true, OpenTheStoreAndItsAdvertisement,
     [](ScreenScene& scene) { return &scene.Find("StandInAd"); }, true, 0, 0,
     [](ScreenScene& scene) {
         scene.Run(0.1);
         EXPECT_TRUE(ScreenManager::instance->IsStoreOn()) << "the store behind it stays";
         EXPECT_FALSE(scene.engine().prefs().HasKey("NextWatchTime")) << "no cool-down";
         scene.Run(6);
         EXPECT_EQ(Coins(), 20) << "nor a late reward";
         scene.PressBack();
         EXPECT_FALSE(ScreenManager::instance->IsStoreOn());
     }},
    {"the power-3 row choice, cancelled and not paid", false,
     [](ScreenScene& scene) {
         IntoTheLevel(scene);
         ASSERT_TRUE(scene.Tap("closeBtn"));
         ASSERT_TRUE(scene.Tap("power3Btn"));
         ASSERT_TRUE(GamePlayManager::instance->isPower3Active);
     },
     [](ScreenScene& scene) { return &scene.Find("power3Bg"); }, true, 3, 0,
     [](ScreenScene& scene) {
         EXPECT_FALSE(GamePlayManager::instance->isPower3Active);
         scene.PressBack();
         EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
     }},
};

TEST(BackOverPopUps, ClosesTheTopMostPopUpFirstAsItsOwnControlWould) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScreenScene scene("back-pop-ups");
        scene.adSettings = {c.adsFill, 0};
        scene.Start();
        scene.Load(NumberedQuestions(2, 2), 0, 1, 4);
        scene.ToHome();
        const int before = Coins();
        c.open(scene);
        ASSERT_TRUE(Shown(c.popUp(scene)));
        EXPECT_EQ(Coins(), before + c.coinsAdded);
        const int steps = BackStepsToHome();

        scene.PressBack();
        scene.Run(ScreenScene::kFrame);  // an advertisement's close arrives in the next frame
        EXPECT_EQ(BackStepsToHome(), steps - (c.backCloses ? 1 : 0)) << "the browser's history";
        EXPECT_EQ(Shown(c.popUp(scene)), !c.backCloses);
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), c.screenAfter);
        EXPECT_EQ(Coins(), before + c.coinsAdded);
        c.thenBack(scene);
    }
}

}  // namespace
}  // namespace topten
