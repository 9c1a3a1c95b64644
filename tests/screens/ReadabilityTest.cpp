// Every screen and state read as a player on a 360 dp wide phone reads it: texts and symbols
// stand out from what is behind them, nothing is too small to read, every control is a
// finger-sized target that no other control's hit area overlaps at its centre. The same states on
// phones lying on their side: every control still a finger-sized target.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "ReadabilityAudit.h"
#include "ScreenScene.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "rewards/StoreScreen.h"
#include "scene/SceneLook.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

void Hide(ScreenScene& scene, const char* path) {
    scene.Find(path).SetActive(false);
}

void Play(ScreenScene& scene) {
    scene.OpenLevel();
    scene.Run(2.5);  // the tiles' entry is over
}

struct State {
    const char* name;
    std::function<void(ScreenScene&)> reach;
};

const State kStates[] = {
    {"home", [](ScreenScene&) {}},
    {"home without the gift", [](ScreenScene& s) { Hide(s, "collectCoinsBtn"); }},
    {"daily gift offer", [](ScreenScene& s) { s.Find("rewardPopUpForMore").SetActive(true); }},
    {"daily gift collected",
     [](ScreenScene& s) { s.Find("rewardCollectedFinal").SetActive(true); }},
    {"daily gift loading", [](ScreenScene& s) { s.Find("rewardLoadingPopUp").SetActive(true); }},
    {"packs: passed, current, locked",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowGameSelectScreen();
         s.Run(1);
     }},
    {"levels: passed, current, locked",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowLevelSelectionScreen();
         s.Run(1);
     }},
    {"passed level pop-up",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowLevelSelectionScreen();
         s.Run(1);
         ASSERT_TRUE(s.Tap("levelRows[0]"));
         s.Run(0.5);
     }},
    {"level", Play},
    {"level with input",
     [](ScreenScene& s) {
         Play(s);
         GamePlayManager::instance->PressKey("B");
         s.Run(0.1);
     }},
    {"level, wrong answer",
     [](ScreenScene& s) {
         Play(s);
         GamePlayManager::instance->PressKey("Z");
         GamePlayManager::instance->SubmitAnswer();
         s.Run(0.05);
     }},
    {"level, an answer found",
     [](ScreenScene& s) {
         Play(s);
         for (const char* key : {"B", "O", "B"}) {
             GamePlayManager::instance->PressKey(key);
         }
         GamePlayManager::instance->SubmitAnswer();
         s.Run(3);
     }},
    {"level, choosing a row",
     [](ScreenScene& s) {
         Play(s);
         ASSERT_TRUE(s.Tap("power3Btn"));
         s.Run(0.5);
     }},
    {"how to play",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowGamePlayScreen();
         s.Run(1);
     }},
    {"level complete",
     [](ScreenScene& s) {
         Play(s);
         ScreenManager::instance->ShowLevelCompleteScreen();
         s.Run(3);
     }},
    {"settings",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowSettingScreen();
         s.Run(1);
     }},
    {"languages",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowSettingScreen();
         s.Run(1);
         ASSERT_TRUE(s.Tap("languageBtn"));
         s.Run(1);
     }},
    {"store offer",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowStoreScreen();
         s.Run(1);
     }},
    {"store counting down",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowStoreScreen();
         s.Run(0.1);
         s.engine().prefs().SetString("NextWatchTime", "2024-05-01T10:20:00");
         StoreScreen::instance->CheckTimer();
         s.Run(1.5);
     }},
    {"message banner",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowLevelSelectionScreen();
         s.Run(1);
         MessagePopUp::instance->ShowMessage("Data not available");
         s.Run(0.6);
     }},
};

// The account pop-ups, checked for their targets.
const State kAccountStates[] = {
    {"save progress, what went wrong",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowSettingScreen();
         s.Run(1);
         ASSERT_TRUE(s.Tap("saveProgressBtn"));
         s.Run(0.5);
         ASSERT_TRUE(s.Tap("accountConfirmBtn"));
         s.Run(0.5);
     }},
    {"restore progress",
     [](ScreenScene& s) {
         ScreenManager::instance->ShowSettingScreen();
         s.Run(1);
         ASSERT_TRUE(s.Tap("restoreProgressBtn"));
         s.Run(0.5);
     }},
};

struct Phone {
    int width, height;
    float density;
};

// 360 x 740 dp at three pixels per dp.
constexpr Phone kSmallPhone{1080, 2220, 3};
// On their side: two phones at one pixel per dp, one at its own density.
constexpr Phone kPhonesOnTheirSide[] = {{915, 412, 1}, {844, 390, 1}, {2340, 1080, 2.625f}};

// The state on a fresh run: pack 0 passed, pack 1 current at its fourth level, the rest locked.
void Reach(ScreenScene& scene, const Phone& phone, const State& state) {
    scene.screenWidth = phone.width;
    scene.screenHeight = phone.height;
    scene.density = phone.density;
    scene.Start();
    scene.Load(NumberedQuestions(2, 20), 0, 1, 3);
    scene.ToHome();
    GameDataManager::GameIndex = 0;
    GameDataManager::levelPackIndex = 1;
    GameDataManager::levelNo = 3;
    state.reach(scene);
}

TEST(ReadabilityTest, EveryScreenAndStateReadsAndTapsOnASmallPhone) {
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        ScreenScene scene("readability");
        Reach(scene, kSmallPhone, state);
        for (const test::Finding& finding :
             test::AuditReadability(scene.engine().root(), kSmallPhone.density)) {
            ADD_FAILURE() << finding.path << ": " << finding.problem;
        }
    }
}

TEST(ReadabilityTest, EveryControlIsAFingertipOnAPhoneOnItsSide) {
    for (const Phone& phone : kPhonesOnTheirSide) {
        SCOPED_TRACE(std::to_string(phone.width) + "x" + std::to_string(phone.height));
        for (std::span<const State> states :
             {std::span<const State>(kStates), std::span<const State>(kAccountStates)}) {
            for (const State& state : states) {
                SCOPED_TRACE(state.name);
                ScreenScene scene("readability");
                Reach(scene, phone, state);
                for (const test::Finding& finding :
                     test::AuditTargets(scene.engine().root(), phone.density)) {
                    ADD_FAILURE() << finding.path << ": " << finding.problem;
                }
            }
        }
    }
}

// The audit's own yardstick: the ratios the guidelines give as examples.
TEST(ReadabilityTest, ContrastRatiosMatchTheGuidelinesExamples) {
    EXPECT_NEAR(look::ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01);
    EXPECT_NEAR(look::ContrastRatio({1, 1, 1, 1}, {1, 1, 1, 1}), 1, 0.01);
    // #767676 on white is the lightest grey that reaches 4.5:1.
    const float grey = 118.0f / 255;
    EXPECT_NEAR(look::ContrastRatio({grey, grey, grey, 1}, {1, 1, 1, 1}), 4.54, 0.02);
}

}  // namespace
}  // namespace topten
