// LevelCompleteScreen: the level advance on set-up, the picture, the rating and the next level.
#include "screens/LevelCompleteScreen.h"

#include "backend/FirebaseManager.h"
#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr double kRatingPause = 1;
constexpr float kPopSeconds = 0.5f;

}  // namespace

LevelCompleteScreen::~LevelCompleteScreen() {
    // Only the registered object clears the pointer, so destroying another copy leaves the one in
    // use reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelCompleteScreen::Start() {
    ClaimInstance(instance, this);
    OnLanguageChangeEvent();
}

void LevelCompleteScreen::SetUp() {
    resetRatingButtons();
    // Copied before the advance below moves the selection on. RateBtnClicked sends this copy; read
    // after the advance, the rating would go to the level about to be played.
    completed_ = {GameDataManager::GameIndex, GameDataManager::levelPackIndex,
                  GameDataManager::levelNo};
    const LanguageManager* strings = LanguageManager::instance;
    LevelAdvance::Run(strings ? strings->gameCompletedMsg : "");
    PlayAnimation();
}

void LevelCompleteScreen::SetRatingInteractable(bool interactable) {
    // Either button may be missing from the scene, or have no button part, and is then passed
    // over.
    for (View* button : {likeBtn, dislikeBtn}) {
        if (button && button->button) {
            button->button->interactable = interactable;
        }
    }
}

void LevelCompleteScreen::resetRatingButtons() {
    SetRatingInteractable(true);
    StartSequence(ShowRatingButtonsLater());
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(rateMessage, strings->rateText);
    }
}

// Ends with the overlay: left within the first second, the buttons stay hidden until the next
// set-up starts a fresh pause.
Sequence LevelCompleteScreen::ShowRatingButtonsLater() {
    SetShown(likeBtn, false);
    SetShown(dislikeBtn, false);
    co_await WaitSeconds(kRatingPause);
    SetShown(likeBtn, true);
    SetShown(dislikeBtn, true);
}

void LevelCompleteScreen::PlayAnimation() {
    // Language index 0 is English. Exactly one of the two pictures is shown for any index.
    const bool english = GameDataManager::GetCurrentLangageIndex() == 0;
    SetShown(levelCompleteTextSprite, english);
    SetShown(levelCompleteStarsSprite, !english);
    if (!levelCompleteImage) {
        return;
    }
    if (accessibility::ReduceMotion(engine())) {
        return;  // shown at its size
    }
    // The full size is read before the scale is set to zero, because it is the value the tween
    // grows back to. The calmer-motion return comes earlier, so on that path the scale is never
    // touched.
    const Vec3 scale = levelCompleteImage->localScale;
    levelCompleteImage->localScale = {0, 0, 0};
    engine().tweens().ScaleLocal(*levelCompleteImage, scale, kPopSeconds, 0, Ease::EaseInBounce);
}

void LevelCompleteScreen::RateBtnClicked(bool isPositive) {
    // The like button answers for both, since SetRatingInteractable gives the two the same state.
    if (likeBtn && likeBtn->button && !likeBtn->button->interactable) {
        return;  // this showing's rating is sent
    }
    // Locked before the rating goes out, so a second press ends at the check above. The next
    // set-up unlocks the pair again.
    SetRatingInteractable(false);
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(rateMessage, strings->thanksText);
    }
    if (FirebaseManager::instance) {
        FirebaseManager::instance->ApplyLevelFeedback(isPositive, completed_.game, completed_.pack,
                                                      completed_.level);
    }
}

void LevelCompleteScreen::PlayNextLevel() {
    if (GamePlayManager::instance) {
        GamePlayManager::instance->CountNextLevelPress();
    }
    if (ScreenManager::instance) {
        // The overlay is hidden through the manager, which also drops its flag; otherwise the next
        // back press would still be taken as leaving this overlay. The gameplay set-up that
        // follows uses the selection the advance left.
        ScreenManager::instance->HideLevelCompleteScreen();
        ScreenManager::instance->ShowGamePlayScreen();
    }
}

void LevelCompleteScreen::OnLanguageChangeEvent() {
    if (const LanguageManager* strings = LanguageManager::instance) {
        SetLabelText(nextText, strings->nextText);
        SetLabelText(rateMessage, strings->rateText);
    }
}

}  // namespace topten
