// AccessibilitySettings: the settings' "Reduce motion" switch and "Text size" choice. While the
// settings show, their texts follow the current language and the switch and the choice show the
// stored state (the stored choices, not the views, are the truth).
#pragma once

#include "platform/Behaviour.h"
#include "platform/View.h"

namespace topten {

class AccessibilitySettings : public Behaviour {
  public:
    // Scene settings.
    View* reduceMotionText = nullptr;
    View* reduceMotionKnob = nullptr;  // its built local x is the on side, -x the off side
    View* textSizeText = nullptr;
    View* textSizeValue = nullptr;  // the choice button's caption: "Normal" or "Large"

    void Update() override;
    void ToggleReduceMotion();
    void ToggleTextSize();
};

}  // namespace topten
