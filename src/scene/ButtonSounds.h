// ButtonSounds: the click sound of the scene's ordinary buttons.
#pragma once

namespace topten {

class View;

// Every button under `root` (built so far) plays the sound manager's click before its own
// action. The on-screen keyboards play their own key sound instead: their keys ("key_...") and
// everything under a keyboard ("keyboardList[...]") are left as they are.
void AddButtonClickSounds(View& root);

}  // namespace topten
