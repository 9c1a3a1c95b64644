// KeyPopEffect: shows and hides the key's preview and pressed face.
#include "gameplay/KeyPopEffect.h"

#include "platform/View.h"

namespace topten {

void KeyPopEffect::OnEnable() {
    SetHeld(false);
}

void KeyPopEffect::OnPointerDown() {
    SetHeld(true);
}

void KeyPopEffect::OnPointerUp() {
    SetHeld(false);
}

void KeyPopEffect::SetHeld(bool held) {
    for (View* shown : {keyPopObj, pressedObj}) {
        if (shown) {
            shown->SetActive(held);
        }
    }
}

}  // namespace topten
