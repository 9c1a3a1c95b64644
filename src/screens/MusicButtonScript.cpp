// MusicButtonScript: knob slides and the stored switches.
#include "screens/MusicButtonScript.h"

#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void MusicButtonScript::Start() {
    // The scene places the knobs at their on position, so only a switch stored as off needs
    // moving.
    if (!GameDataManager::isSoundOn()) {
        Mirror(switchBallSound);
    }
    if (!GameDataManager::isMusicOn()) {
        Mirror(switchBall);
    }
}

void MusicButtonScript::Mirror(View* knob) {
    if (knob) {
        const bool still = accessibility::ReduceMotion(engine());
        // The sign of x is the state: a knob at 30 goes to -30 and the next change brings it back.
        // With calmer motion the move takes no time.
        engine().tweens().MoveLocalX(*knob, -knob->localPosition.x, still ? 0 : kSlideSeconds);
    }
}

void MusicButtonScript::ToggleSound() {
    Mirror(switchBallSound);
    GameDataManager::ToggleSound();
}

void MusicButtonScript::ToggleMusic() {
    Mirror(switchBall);
    GameDataManager::ToggleMusic();
}

}  // namespace topten
