// WrongAnswerShake: a short run of side steps, each a tween of the panel's position.
#include "gameplay/WrongAnswerShake.h"

#include "data/AccessibilityPreferences.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr float kSteps[] = {18, -18, 12, -12, 6, 0};  // pixels either side of the rest place
constexpr float kStepSeconds = 0.05f;

}  // namespace

void WrongAnswerShake::Play() {
    if (!view().activeInHierarchy()) {
        return;
    }
    if (!captured_) {  // the place and colour the panel was built with
        restX_ = view().localPosition.x;
        face_ = view().image ? view().image->color : Color{};
        captured_ = true;
    }
    Settle();  // a second miss starts over from rest
    StartSequence(Shake());
}

void WrongAnswerShake::Settle() {
    StopAllSequences();
    engine().tweens().CancelAll(view());
    view().localPosition.x = restX_;
    if (view().image) {
        view().image->color = face_;
    }
    playing_ = false;
}

Sequence WrongAnswerShake::Shake() {
    playing_ = true;
    if (view().image) {
        view().image->color = flashColor;
    }
    // With calmer motion the panel only flashes, for as long as it would shake.
    const bool still = accessibility::ReduceMotion(engine());
    float delay = 0;
    for (float step : kSteps) {
        if (!still) {
            engine().tweens().MoveLocalX(view(), restX_ + step, kStepSeconds, delay);
        }
        delay += kStepSeconds;
    }
    co_await WaitSeconds(delay);
    Settle();
}

}  // namespace topten
