// GamePlayScreen: the gameplay screen. Each showing sets up the selected level and, the first
// time ever, the how-to-play pop-up. While it is shown it also takes the physical keyboard:
// characters type as the on-screen keys would (upper-cased), Backspace deletes, Enter submits.
#pragma once

#include "screens/ScreenScript.h"

namespace topten {

class GamePlayScreen : public ScreenScript {
  public:
    static inline GamePlayScreen* instance = nullptr;

    ~GamePlayScreen() override;

    void Start() override;
    void Update() override;
    // The how-to-play pop-up lies outside the screen's view, so it closes with the screen.
    void OnDisable() override;

    void SetUp();

  private:
    // Keys do nothing while an overlay (level complete, store, settings) or the how-to-play
    // pop-up covers the keyboard.
    bool KeyboardCovered() const;
};

}  // namespace topten
