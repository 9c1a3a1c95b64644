// KeyPopEffect: shows and hides the key's preview and pressed face.
#include "gameplay/KeyPopEffect.h"

#include "platform/View.h"

namespace topten {

void KeyPopEffect::OnEnable() {
    SetHeld(false);
}

// The preview shows what the key shows now (the page key's caption changes with the page).
void KeyPopEffect::OnPointerDown() {
    if (keyPopObj && keyPopObj->text && view().text) {
        keyPopObj->text->text = view().text->text;
    }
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
