// GamePlayScreen: the gameplay screen. Each showing sets up the selected level and, the first
// time ever, the how-to-play pop-up. While it is shown it also takes the physical keyboard:
// characters type as the on-screen keys would (upper-cased), Backspace deletes, Enter submits.
// It shows the on-screen keyboard of the chosen language, one of eight.
#pragma once

#include <array>

#include "gameplay/KeyboardLayouts.h"
#include "screens/ScreenScript.h"

namespace topten {

class GamePlayScreen : public ScreenScript {
  public:
    static inline GamePlayScreen* instance = nullptr;

    // Scene settings.
    std::array<View*, kKeyboardCount> keyboardList{};

    ~GamePlayScreen() override;

    void Start() override;
    void Update() override;
    // The how-to-play pop-up lies outside the screen's view, so it closes with the screen.
    void OnDisable() override;

    void SetUp();
    // Shows the keyboard of the language chosen on the device.
    void SetKeyboard();
    // Shows keyboard `indexNo` alone; an index that is no keyboard hides them all.
    void ActiveKeyboardIndex(int indexNo);
    // The keyboard shown now, or null.
    View* ShownKeyboard() const;

  private:
    // Keys do nothing while an overlay (level complete, store, settings) or the how-to-play
    // pop-up covers the keyboard.
    bool KeyboardCovered() const;
};

}  // namespace topten
