// HomeScreen: entry animation, logo count, day check and the play button.
#include "screens/HomeScreen.h"

#include <optional>
#include <string>

#include "backend/FirebaseManager.h"
#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// The fixed English notice, like the screens' other missing-data messages; the play button is the
// retry.
constexpr const char* kServerUnreachable = "Server unreachable. Tap Play to retry.";

}  // namespace

namespace {

// Runs the home screen: Start registers the instance, lets SetUp play the entry animation, then
// makes the daily check and fills in the titles. ScreenManager calls SetUp again when it shows the
// screen, and SetUp does not repeat the daily check. That check compares the clock with two stored
// values and writes both as soon as the button is offered, so the offer itself, not a collection,
// uses up the day. The play button opens game selection once both the player and the question data
// are present.
constexpr const char* kSavedDayKey = "SavedData";
constexpr const char* kSavedDateKey = "SavedDate";
constexpr int kNoDay = 60;  // no day of any month, so the first run offers the reward
constexpr float kDropTo = -500;
constexpr float kRiseSeconds = 0.5f, kRiseDelay = 0.5f;
constexpr double kLogoStep = 0.2;

std::string DateOnly(const LocalDateTime& now) {
    return now.ToString().substr(0, 10);  // "YYYY-MM-DD"
}

// The date the offer was last shown, or nullopt when none is stored or it does not read.
std::optional<LocalDateTime> LastOffered(const std::string& stored) {
    return LocalDateTime::Parse(stored + "T00:00:00");
}

}  // namespace

HomeScreen::~HomeScreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void HomeScreen::Start() {
    ClaimInstance(instance, this);
    SetUp();
    CheckForReward();
    OnLanguageChangeEvent();
}

void HomeScreen::SetUp() {
    view().SetActive(true);
    if (playBtn) {
        RiseIntoPlace(*playBtn);
    }
    if (collectCoinsBtn) {
        RiseIntoPlace(*collectCoinsBtn);
    }
    StartSequence(LogoCount());
}

// The resting height is read each time, so an animation started while one still runs takes the
// height reached so far.
void HomeScreen::RiseIntoPlace(View& button) {
    const float rest = button.localPosition.y;
    button.localPosition = {0, kDropTo, 0};
    const float rise = accessibility::ReduceMotion(engine()) ? 0 : kRiseSeconds;
    engine().tweens().MoveLocalY(button, rest, rise, kRiseDelay, Ease::EaseInBounce);
}

Sequence HomeScreen::LogoCount() {
    for (int n = 1; n <= 10; ++n) {
        // The wait comes before the number, so "1" appears after 0.2 s and "10" after about 2 s.
        co_await WaitSeconds(kLogoStep);
        SetLabelText(logoText, std::to_string(n));
    }
}

void HomeScreen::CheckForReward() {
    // Only a day after the last one offered counts: a clock set back, or flipped between two
    // days, offers nothing until it passes that day again.
    const LocalDateTime now = engine().wallClock().Now();
    const LocalDateTime today{now.year, now.month, now.day};
    const std::optional<LocalDateTime> last =
        LastOffered(engine().prefs().GetString(kSavedDateKey));
    if (last && today <= *last) {
        if (collectCoinsBtn) {
            collectCoinsBtn->SetActive(false);
        }
        return;
    }
    if (LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(collectCoinText, strings->collectCoins);
    }
    if (collectCoinsBtn) {
        collectCoinsBtn->SetActive(true);
    }
    SetToday();
}

int HomeScreen::GetDay() const {
    return engine().prefs().GetInt(kSavedDayKey, kNoDay);
}

void HomeScreen::SetToday() {
    const LocalDateTime today = engine().wallClock().Now();
    engine().prefs().SetInt(kSavedDayKey, today.DayOfMonth());
    engine().prefs().SetString(kSavedDateKey, DateOnly(today));
}

void HomeScreen::playBtnClick() {
    if (GameDataManager::user && GameDataManager::questionsData) {
        if (ScreenManager::instance) {
            ScreenManager::instance->ShowGameSelectScreen();
        }
    } else if (FirebaseManager::instance) {
        // Said before the retry starts, so a press that only tries again is explained.
        if (FirebaseManager::instance->isServerUnreachable() && MessagePopUp::instance) {
            MessagePopUp::instance->ShowMessage(kServerUnreachable);
        }
        FirebaseManager::instance->StartCallFromOutside();
    }
}

void HomeScreen::OnLanguageChangeEvent() {
    const LanguageManager* strings = LanguageManager::instance;
    if (!strings) {
        return;
    }
    if (playBtn && playBtn->ChildCount() > 0) {
        SetLabelText(&playBtn->ChildAt(0), strings->playText);
    }
    SetLabelText(title1Text, strings->title1TextData);
    SetLabelText(title2Text, strings->title2TextData);
}

}  // namespace topten
