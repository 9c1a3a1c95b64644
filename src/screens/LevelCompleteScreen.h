// LevelCompleteScreen: the overlay shown when every row of a level is found. For now it carries
// what the play loop needs of it: its set-up runs the level advance, and its next-level button
// counts towards the interstitial and sets up the newly selected level.
#pragma once

#include <string>

#include "screens/ScreenScript.h"

namespace topten {

class LevelCompleteScreen : public ScreenScript {
  public:
    static inline LevelCompleteScreen* instance = nullptr;

    // Scene setting until the language manager supplies the localised text.
    std::string gameCompletedMsg = "Game Completed";

    ~LevelCompleteScreen() override;

    void Start() override;

    void SetUp();
    void PlayNextLevel();
};

}  // namespace topten
