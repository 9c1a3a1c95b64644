// MessagePopUp: the banner's slide in and back.
#include "screens/MessagePopUp.h"

#include "data/AccessibilityPreferences.h"
#include "platform/Engine.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

// Slides the message banner into view and back by queuing both moves at once, the second held by a
// 2 s delay.
constexpr float kSlideSeconds = 0.5f;
constexpr float kBackAfterSeconds = 2;

}  // namespace

MessagePopUp::~MessagePopUp() {
    if (instance == this) {
        instance = nullptr;
    }
}

void MessagePopUp::Start() {
    ClaimInstance(instance, this);
    originY = view().localPosition.y;
}

void MessagePopUp::ShowMessage(const std::string& messageString) {
    SetLabelText(messageText, messageString);
    Tweens& tweens = engine().tweens();
    // With calmer motion it appears and goes at the same moments, without sliding.
    const float slide = accessibility::ReduceMotion(engine()) ? 0 : kSlideSeconds;
    tweens.MoveLocalY(view(), targetY, slide, 0, Ease::EaseInBounce);
    tweens.MoveLocalY(view(), originY, slide, kBackAfterSeconds, Ease::EaseInBounce);
}

}  // namespace topten
