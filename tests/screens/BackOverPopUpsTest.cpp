// The back action over each pop-up: the top-most one closes first, as its own control would, and
// nothing behind it moves; the next back follows the screen rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreenScene.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/User.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Input.h"
#include "platform/JsonRecord.h"
#include "platform/Rest.h"
#include "rewards/DailyGiftManager.h"
#include "screens/BackSteps.h"
#include "screens/ScreenManager.h"
#include "screens/TextField.h"

namespace topten {
namespace {

int Coins() {
    return CoinManager::instance->GetCoinValue();
}

// A null view counts as not shown, and so does an active view under an inactive parent.
bool Shown(const View* view) {
    return view && view->activeInHierarchy();
}

// Into the frontier level of pack 1 (the first-game how-to-play pop-up opens over it).
void IntoTheLevel(ScreenScene& scene) {
    ASSERT_TRUE(scene.Tap("playBtn"));
    ASSERT_TRUE(scene.Tap("packBtn[1]"));
    ASSERT_TRUE(scene.Tap("levelRows[4]"));
}

// Leaves the advertisement on show over the store; its timer button can be tapped once the store
// is open.
void OpenTheStoreAndItsAdvertisement(ScreenScene& scene) {
    ASSERT_TRUE(scene.Tap("shopBtn"));
    scene.Run(0.1);
    ASSERT_TRUE(scene.Tap("StoreScreen/timerBtn"));
    scene.Run(0.1);
}

// The cast is unchecked: it relies on the scene's engine having been given a FakeRest.
FakeRest& Requests(ScreenScene& scene) {
    return static_cast<FakeRest&>(scene.engine().rest());
}

// Searches the history of requests, whereas Answer below looks through the calls still waiting for
// a reply.
bool Requested(ScreenScene& scene, const std::string& addressPart) {
    for (const RestRequest& request : Requests(scene).History()) {
        if (request.url.find(addressPart) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Answers the waiting request whose address holds `addressPart`.
void Answer(ScreenScene& scene, const std::string& addressPart, const std::string& body) {
    FakeRest& rest = Requests(scene);
    for (std::size_t i = 0; i < rest.Calls().size(); ++i) {
        if (rest.Calls()[i].request.url.find(addressPart) != std::string::npos) {
            // The index picks the matching call, which need not be the first one waiting. The
            // frame run after it lets the reply take effect, so that a follow-up request can be
            // waiting for the next Answer.
            rest.Succeed(body, 200, i);
            scene.Run(ScreenScene::kFrame);
            return;
        }
    }
    // Reports the failure without stopping the test, so the caller's next steps still run.
    ADD_FAILURE() << "no request to " << addressPart << " waits";
}

// The settings' account row opens its form, the e-mail field focused and typed into.
void OpenAccountForm(ScreenScene& scene, const char* row) {
    ASSERT_TRUE(scene.Tap("settingBtn"));
    ASSERT_TRUE(scene.Tap(row));
    // Typed without tapping a field first: the form focuses the e-mail field as it opens, which
    // the last check here confirms.
    scene.engine().input().Text("p@example.com");
    scene.Run(ScreenScene::kFrame);
    ASSERT_EQ(TextField::focused, scene.Find("accountEmailField").GetBehaviour<TextField>());
}

// The restore form filled in and confirmed: the sign-in goes out.
void ConfirmRestore(ScreenScene& scene) {
    OpenAccountForm(scene, "restoreProgressBtn");
    // Moves the focus, since letters go to the focused field and would otherwise be added to the
    // e-mail.
    ASSERT_TRUE(scene.Tap("accountPasswordField"));
    scene.engine().input().Text("password-1");
    scene.Run(ScreenScene::kFrame);
    ASSERT_TRUE(scene.Tap("accountConfirmBtn"));
    ASSERT_TRUE(Requested(scene, "signInWithPassword"));
}

// The account signs in and its node and saved record come (coins 55, its own address).
void AnswerTheSignIn(ScreenScene& scene) {
    // The three replies must keep this order. Each request goes out after the reply before it, and
    // Answer reports a failure when its request is not waiting.
    Answer(scene, "signInWithPassword",
           R"({"localId":"acct","idToken":"acct-token","refreshToken":"acct-refresh",)"
           R"("expiresIn":"3600"})");
    Answer(scene, "UserAccounts/acct", R"({"emailId":"saved@example.com"})");
    // 55 coins differ from the 20 the cases start with, so a saved record taken over by mistake
    // would show in the balance.
    Answer(scene, "UserData/", WriteJson(User("saved@example.com", 55)));
}

// The form's close left nothing behind: no field takes letters, the device's keyboard is put
// away, the record is this device's; the settings under it close on the next back.
void FormClosedAsByCancel(ScreenScene& scene, const std::string& emailId) {
    // Needs the form closed and the settings still open under it. It presses back itself, so the
    // settings are closed when it returns.
    EXPECT_EQ(TextField::focused, nullptr);
    EXPECT_FALSE(scene.engine().device().textInputWanted);
    EXPECT_EQ(GameDataManager::user->emailId, emailId);
    EXPECT_FALSE(scene.engine().prefs().HasKey("accountEmail"));
    EXPECT_TRUE(ScreenManager::instance->IsSettingOn());
    scene.PressBack();
    EXPECT_FALSE(ScreenManager::instance->IsSettingOn());
}

// One row of the table: how to bring a pop-up up, how to find it, and what the first and second
// back must do. A row whose back waits also expects an unchanged count of back steps.
struct Case {
    const char* name;
    bool adsFill;
    std::function<void(ScreenScene&)> open;
    // A function and not a pointer, because the table is built before any scene has made its
    // views.
    std::function<View*(ScreenScene&)> popUp;
    bool backCloses;  // false: back waits with the pop-up
    int screenAfter;  // the main screen after the first back
    int coinsAdded;   // by the time of the first back, and still after it
    // What the second back does, by the screen rules.
    std::function<void(ScreenScene&)> thenBack;
};

// Takes a pointer to member, so the manager's instance is looked up when the test asks, by which
// time a scene has been started.
View* Gift(View* DailyGiftManager::*popUp) {
    return DailyGiftManager::instance->*popUp;
}

// Screen numbers in the rows: 0 is home, 2 the pack's list of levels and 3 the level itself. A
// pop-up over a level therefore expects 3 after the first back and 2 after the second.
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
         // The 2 coins are already paid when the offer appears, so refusing it keeps them and
         // opens neither an advertisement nor the final pop-up.
         EXPECT_FALSE(scene.ads().Showing()) << "no advertisement was asked for";
         EXPECT_FALSE(Shown(Gift(&DailyGiftManager::rewardCollectedFinal)));
     }},
    {"the final reward pop-up, as its close", false,
     [](ScreenScene& scene) {
         ASSERT_TRUE(scene.Tap("collectCoinsBtn"));
         // With no advertisement to fill the request, the loading pop-up comes first; 8.5 seconds
         // is enough to get past it to the final one.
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
         // One second in, the wait is still running and nothing is paid, hence 0 coins added,
         // against 2 in the row above.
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
         // Lets the close settle before the store is checked; the six seconds further down give a
         // late reward time to arrive.
         scene.Run(0.1);
         EXPECT_TRUE(ScreenManager::instance->IsStoreOn()) << "the store behind it stays";
         EXPECT_FALSE(scene.engine().prefs().HasKey("NextWatchTime")) << "no cool-down";
         scene.Run(6);
         // 20 is the starting balance, written out because the loop's own reading of it is not
         // passed to these functions.
         EXPECT_EQ(Coins(), 20) << "nor a late reward";
         scene.PressBack();
         EXPECT_FALSE(ScreenManager::instance->IsStoreOn());
     }},
    {"the save-progress form, as its Cancel: nothing sent", false,
     [](ScreenScene& scene) { OpenAccountForm(scene, "saveProgressBtn"); },
     [](ScreenScene& scene) { return &scene.Find("AccountPopUp"); }, true, 0, 0,
     [](ScreenScene& scene) {
         const std::string emailId = GameDataManager::user->emailId;
         // Typed after the form has closed: the field's value must stay as it was before the first
         // back.
         scene.engine().input().Text("x");
         scene.Run(ScreenScene::kFrame);
         EXPECT_EQ(scene.Find("accountEmailField").GetBehaviour<TextField>()->value(),
                   "p@example.com")
             << "later letters reach no field";
         EXPECT_FALSE(Requested(scene, "accounts:update"));
         FormClosedAsByCancel(scene, emailId);
     }},
    {"the restore form, its sign-in out: a late sign-in changes nothing", false, ConfirmRestore,
     [](ScreenScene& scene) { return &scene.Find("AccountPopUp"); }, true, 0, 0,
     [](ScreenScene& scene) {
         const std::string emailId = GameDataManager::user->emailId;
         // Closing the form does not stop the exchange: all three requests must still come up to
         // be answered. What is checked is that their result is dropped, with no question asked
         // and no coins changed.
         AnswerTheSignIn(scene);
         EXPECT_FALSE(Shown(&scene.Find("KeepProgressPopUp")));
         EXPECT_EQ(Coins(), 20);
         FormClosedAsByCancel(scene, emailId);
     }},
    {"the keep-which question, as its Cancel: the form stays", false,
     [](ScreenScene& scene) {
         ConfirmRestore(scene);
         AnswerTheSignIn(scene);
     },
     [](ScreenScene& scene) { return &scene.Find("KeepProgressPopUp"); }, true, 0, 0,
     [](ScreenScene& scene) {
         // Three backs unwind three layers here: the first closed the question, the next closes
         // the form, and the one inside FormClosedAsByCancel closes the settings.
         const std::string emailId = GameDataManager::user->emailId;
         EXPECT_TRUE(Shown(&scene.Find("AccountPopUp")));
         EXPECT_EQ(Coins(), 20) << "the saved record's coins did not come";
         scene.PressBack();
         EXPECT_FALSE(Shown(&scene.Find("AccountPopUp")));
         FormClosedAsByCancel(scene, emailId);
     }},
    {"the power-3 row choice, cancelled and not paid", false,
     [](ScreenScene& scene) {
         IntoTheLevel(scene);
         // The how-to-play pop-up opens over the first game, so it has to be closed before the
         // power button can be tapped.
         ASSERT_TRUE(scene.Tap("closeBtn"));
         ASSERT_TRUE(scene.Tap("power3Btn"));
         ASSERT_TRUE(GamePlayManager::instance->isPower3Active);
     },
     [](ScreenScene& scene) { return &scene.Find("power3Bg"); }, true, 3, 0,
     [](ScreenScene& scene) {
         // Back ends the choice but stays in the level; the row's 0 coins added is what shows that
         // the power was not charged.
         EXPECT_FALSE(GamePlayManager::instance->isPower3Active);
         scene.PressBack();
         EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), 2);
     }},
};

// Runs each row in a scene of its own. The checks shared by all rows surround the first back; the
// row's own function then goes on from the state that back left.
TEST(BackOverPopUps, ClosesTheTopMostPopUpFirstAsItsOwnControlWould) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScreenScene scene("back-pop-ups");
        // Set before Start, so the scene starts with the row's choice of whether advertisements
        // fill.
        scene.adSettings = {c.adsFill, 0};
        scene.Start();
        // Puts the frontier at game 0, pack 1, level 4, the same pack and row that IntoTheLevel
        // taps.
        scene.Load(NumberedQuestions(2, 2), 0, 1, 4);
        scene.ToHome();
        // Read before the pop-up is opened, since opening it may pay: with the daily gift, 20
        // becomes 22 before the first back.
        const int before = Coins();
        c.open(scene);
        // Without the pop-up on show, the checks below would say nothing about back. A failure
        // here ends the whole test, not just this row.
        ASSERT_TRUE(Shown(c.popUp(scene)));
        EXPECT_EQ(Coins(), before + c.coinsAdded);
        // Counted with the pop-up open, so one that back closes must lower the count by exactly
        // one, and one that waits must leave it alone.
        const int steps = BackStepsToHome();

        scene.PressBack();
        scene.Run(ScreenScene::kFrame);  // an advertisement's close arrives in the next frame
        EXPECT_EQ(BackStepsToHome(), steps - (c.backCloses ? 1 : 0)) << "the browser's history";
        EXPECT_EQ(Shown(c.popUp(scene)), !c.backCloses);
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(), c.screenAfter);
        EXPECT_EQ(Coins(), before + c.coinsAdded);
        // Comes last, because it may press back again, run more time or deliver replies, all of
        // which change what was checked above.
        c.thenBack(scene);
    }
}

}  // namespace
}  // namespace topten
