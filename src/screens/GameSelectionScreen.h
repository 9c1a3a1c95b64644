// GameSelectionScreen: the games of the current language as swiped pages, each holding the pack
// buttons of its game. A pack button shows whether its pack is passed, is the player's current
// pack or is locked; locked packs cannot be pressed unless every level is unlocked.
#pragma once

#include <vector>

#include "screens/ScreenScript.h"

namespace topten {

class GameSelectionScreen : public ScreenScript {
  public:
    static inline GameSelectionScreen* instance = nullptr;

    // Scene setting: group i holds the pack buttons of game i, one child per pack.
    std::vector<View*> packGroups;

    ~GameSelectionScreen() override;

    void Start() override;

    void SetUp();
    void OpenSelectedPack(int index);
    void OnLanguageChangeEvent();
};

}  // namespace topten
