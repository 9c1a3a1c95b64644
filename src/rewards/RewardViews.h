// RewardViews: null-safe changes of the buttons the daily reward and the store hold as settings;
// labels and views go through the screens' SetLabelText and SetShown.
#pragma once

#include "platform/View.h"
#include "screens/ScreenScript.h"

namespace topten {

inline void SetPressable(View* button, bool pressable) {
    if (button && button->button) {
        button->button->interactable = pressable;
    }
}

}  // namespace topten
