// RewardViews: null-safe changes of the views the daily reward and the store hold as settings.
#pragma once

#include <string>

#include "platform/View.h"

namespace topten {

inline void SetLabelText(View* label, const std::string& text) {
    if (label && label->text) {
        label->text->text = text;
    }
}

inline void SetShown(View* view, bool shown) {
    if (view) {
        view->SetActive(shown);
    }
}

inline void SetPressable(View* button, bool pressable) {
    if (button && button->button) {
        button->button->interactable = pressable;
    }
}

}  // namespace topten
