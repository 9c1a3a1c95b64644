// MessagePopUp: the banner's slide in and back.
#include "screens/MessagePopUp.h"

#include "platform/Engine.h"
#include "screens/ScreenScript.h"

namespace topten {

namespace {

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
    tweens.MoveLocalY(view(), targetY, kSlideSeconds, 0, Ease::EaseInBounce);
    tweens.MoveLocalY(view(), originY, kSlideSeconds, kBackAfterSeconds, Ease::EaseInBounce);
}

}  // namespace topten
