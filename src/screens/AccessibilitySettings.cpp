// AccessibilitySettings: texts and the knob from the stored choices.
#include "screens/AccessibilitySettings.h"

#include <cmath>

#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "localisation/AccessibilityStrings.h"
#include "platform/Engine.h"

namespace topten {

namespace {

void Show(View* label, const char* text) {
    if (label && label->text && label->text->text != text) {
        label->text->text = text;
    }
}

}  // namespace

void AccessibilitySettings::Update() {
    const AccessibilityColumn& texts =
        AccessibilityColumnFor(GameDataManager::GetCurrentLangageIndex());
    Show(reduceMotionText, texts.reduceMotion);
    Show(textSizeText, texts.textSize);
    Show(textSizeValue, accessibility::LargeText(engine()) ? texts.textLarge : texts.textNormal);
    if (reduceMotionKnob) {
        const float side = std::abs(reduceMotionKnob->localPosition.x);
        reduceMotionKnob->localPosition.x = accessibility::ReduceMotion(engine()) ? side : -side;
    }
}

void AccessibilitySettings::ToggleReduceMotion() {
    accessibility::SetReduceMotion(engine(), !accessibility::ReduceMotion(engine()));
    Update();
}

void AccessibilitySettings::ToggleTextSize() {
    accessibility::SetLargeText(engine(), !accessibility::LargeText(engine()));
    Update();
}

}  // namespace topten
