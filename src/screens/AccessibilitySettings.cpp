// AccessibilitySettings: texts and the knob from the stored choices.
#include "screens/AccessibilitySettings.h"

#include <cmath>

#include "data/AccessibilityPreferences.h"
#include "data/GameDataManager.h"
#include "localisation/AddedTexts.h"
#include "platform/Engine.h"

namespace topten {

namespace {

// Keeps the accessibility rows in step with the stored choices. Update reads the language and the
// choices and writes a label only when its text differs; the toggles flip the stored value, then
// call Update so the views follow at once.
void Show(View* label, const char* text) {
    if (label && label->text && label->text->text != text) {
        label->text->text = text;
    }
}

}  // namespace

void AccessibilitySettings::Update() {
    const int language = GameDataManager::GetCurrentLangageIndex();
    Show(reduceMotionText, AddedTextFor(AddedText::ReduceMotion, language));
    Show(textSizeText, AddedTextFor(AddedText::TextSize, language));
    const bool large = accessibility::LargeText(engine());
    Show(textSizeValue,
         AddedTextFor(large ? AddedText::TextLarge : AddedText::TextNormal, language));
    if (reduceMotionKnob) {
        // The sign is dropped before it is chosen again, so repeated updates do not flip the knob:
        // a built x of 40 gives 40 for on and -40 for off.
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
