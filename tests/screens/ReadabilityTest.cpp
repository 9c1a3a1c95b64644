// Every screen and state read as a player on a 360 dp wide phone reads it: texts and symbols
// stand out from what is behind them, nothing is too small to read, every control is a
// finger-sized target that no other control's hit area overlaps at its centre. The same states on
// phones lying on their side: every control still a finger-sized target.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ReadabilityAudit.h"
#include "ScreenScene.h"
#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/KeyboardLayouts.h"
#include "rewards/StoreScreen.h"
#include "scene/SceneLook.h"
#include "screens/GamePlayScreen.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// 360 x 740 dp at three pixels per dp.
constexpr int kWidth = 1080, kHeight = 2220;
constexpr float kDensity = 3;

void Hide(ScreenScene& scene, const char* path) {
    scene.Find(path).SetActive(false);
}

void Play(ScreenScene& scene) {
    scene.OpenLevel();
    scene.Run(2.5);  // the tiles' entry is over
}

void PlayOnKeyboardOf(ScreenScene& scene, int language) {
    Play(scene);
    GamePlayScreen::instance->ActiveKeyboardIndex(KeyboardForLanguage(language));
    scene.Run(0.1);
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

// The keyboards with twelve keys in a row.
const State kDenseKeyboards[] = {
    {"level, Turkish keyboard", [](ScreenScene& s) { PlayOnKeyboardOf(s, 7); }},
    {"level, Russian keyboard", [](ScreenScene& s) { PlayOnKeyboardOf(s, 4); }},
    {"level, accent page",
     [](ScreenScene& s) {
         PlayOnKeyboardOf(s, 0);  // English's, with its accent page
         ASSERT_TRUE(s.Tap("keyboardList[0]/pageKey"));
         s.Run(0.1);
     }},
};

// The account pop-ups.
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

std::vector<State> AllStates() {
    std::vector<State> states(std::begin(kStates), std::end(kStates));
    states.insert(states.end(), std::begin(kDenseKeyboards), std::end(kDenseKeyboards));
    states.insert(states.end(), std::begin(kAccountStates), std::end(kAccountStates));
    return states;
}

struct Screen {
    int width, height;
    float density;
    const char* language = "English";
};

// The scene at `screen` in `state`, with pack 0 passed, pack 1 current at its fourth level and
// the rest locked.
void Visit(const State& state, Screen screen, bool largeText,
           const std::function<void(ScreenScene&)>& audit) {
    SCOPED_TRACE(state.name);
    ScreenScene scene("readability");
    scene.screenWidth = screen.width;
    scene.screenHeight = screen.height;
    scene.systemLanguage = screen.language;
    scene.density = screen.density;
    scene.Start();
    accessibility::SetLargeText(scene.engine(), largeText);
    scene.Load(NumberedQuestions(2, 20), 0, 1, 3);
    scene.ToHome();
    GameDataManager::GameIndex = 0;
    GameDataManager::levelPackIndex = 1;
    GameDataManager::levelNo = 3;
    state.reach(scene);
    audit(scene);
}

using Audit = std::vector<test::Finding> (*)(View& root, float density);

void ExpectNoFindings(Audit audit, ScreenScene& scene, float density) {
    for (const test::Finding& finding : audit(scene.engine().root(), density)) {
        ADD_FAILURE() << finding.path << ": " << finding.problem;
    }
}

void ExpectReadable(ScreenScene& scene, float density) {
    ExpectNoFindings(test::AuditReadability, scene, density);
}

// Every state on `screen`, each judged by `audit`.
void AuditEveryState(Screen screen, bool largeText, Audit audit) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " +
                 screen.language);
    for (const State& state : AllStates()) {
        Visit(state, screen, largeText,
              [&](ScreenScene& scene) { ExpectNoFindings(audit, scene, screen.density); });
    }
}

TEST(ReadabilityTest, EveryScreenAndStateReadsAndTapsOnASmallPhone) {
    AuditEveryState({kWidth, kHeight, kDensity}, false, test::AuditReadability);
}

// Twelve keys cannot be 48 dp wide on a phone: each takes a full twelfth of the width (the
// screen's edges and the gaps in its hit area), and is 48 dp tall on a 412 dp wide phone.
TEST(ReadabilityTest, TwelveKeyRowsShareTheWholeWidthOfA412DpPhone) {
    constexpr float density = 2.625f;
    for (const State& state : kDenseKeyboards) {
        Visit(state, {1080, 2340, density}, false, [](ScreenScene& scene) {
            ExpectReadable(scene, density);
            const View* keyboard = GamePlayScreen::instance->ShownKeyboard();
            ASSERT_NE(keyboard, nullptr);
            float left = 1080, right = 0;
            int keys = 0;
            for (const View* page : keyboard->Children()) {
                for (const View* key :
                     page->activeSelf() ? page->Children() : std::vector<View*>{}) {
                    if (!key->name.starts_with("key_")) {
                        continue;
                    }
                    const Rect hit = HitRect(*key);
                    EXPECT_GE(hit.width / density, 1080 / 12 / density - 0.05f) << key->name;
                    EXPECT_GE(hit.height / density, 48) << key->name;
                    left = std::min(left, hit.x);
                    right = std::max(right, hit.x + hit.width);
                    ++keys;
                }
            }
            EXPECT_GE(keys, 30);
            EXPECT_LE(left, 1) << "the first key reaches the screen's edge";
            EXPECT_GE(right, 1079) << "the last key reaches the screen's edge";
        });
    }
}

TEST(ReadabilityTest, EveryControlIsAFingertipOnAPhoneOnItsSide) {
    // Two phones at one pixel per dp, one at its own density.
    const Screen phones[] = {{915, 412, 1}, {844, 390, 1}, {2340, 1080, 2.625f}};
    for (const Screen phone : phones) {
        AuditEveryState(phone, false, test::AuditTargets);
    }
}

// At the larger text size every label has room to grow on its own face, clear of its
// neighbours, on tall and short phones upright and on a phone on its side.
TEST(ReadabilityTest, LargeTextKeepsEveryLabelClearOfItsNeighbours) {
    const Screen screens[] = {{kWidth, kHeight, kDensity},
                              {1080, 1920, 2.625f},
                              {720, 1280, 2},
                              {915, 412, 1},
                              // Longer words than English, and Cyrillic.
                              {720, 1280, 2, "German"},
                              {915, 412, 1, "German"},
                              {720, 1280, 2, "Russian"},
                              {720, 1280, 2, "Portuguese"}};
    for (const Screen screen : screens) {
        AuditEveryState(screen, true, test::AuditTextRoom);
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
