// ButtonSounds: walks the tree and wraps each ordinary button's action.
#include "scene/ButtonSounds.h"

#include <functional>
#include <utility>

#include "audio/SoundManager.h"
#include "platform/View.h"

namespace topten {

namespace {

// Walks the view tree depth first, replacing each button's action with one that clicks and then
// runs the old action. A keyboard part ends the walk for its whole subtree.
bool IsKeyboardPart(const View& view) {
    return view.name.starts_with("key_") || view.name.starts_with("keyboardList");
}

}  // namespace

void AddButtonClickSounds(View& root) {
    if (IsKeyboardPart(root)) {
        return;
    }
    if (root.button) {
        // Set actions before this runs, and run it once per tree: a later assignment drops the
        // click, and a second walk doubles it.
        root.button->onClick = [action = std::move(root.button->onClick)] {
            if (SoundManager::instance) {
                SoundManager::instance->BtnClickPlay();
            }
            if (action) {
                action();
            }
        };
    }
    for (View* child : root.Children()) {
        AddButtonClickSounds(*child);
    }
}

}  // namespace topten
