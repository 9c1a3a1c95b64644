// LevelSelectionScreen: the levels of the selected pack, one row each with its short question,
// marked passed, current or locked against the player's frontier. The current level plays; a
// passed level opens a pop-up with its question and answers; locked rows cannot be pressed
// unless every level is unlocked. Rows beyond the pack's levels read "Level Comming Soon...".
// The pop-up shows as many answers as it has labels, the first ones first.
#pragma once

#include <vector>

#include "screens/ScreenScript.h"

namespace topten {

class LevelSelectionScreen : public ScreenScript {
  public:
    static inline LevelSelectionScreen* instance = nullptr;

    // Scene settings.
    View* gameNumberText = nullptr;
    View* packNumberText = nullptr;
    std::vector<View*> levelRows;  // row i is level i of the pack
    View* LevelReopenPopUp = nullptr;
    View* questionText = nullptr;
    std::vector<View*> answersText;

    ~LevelSelectionScreen() override;

    void Start() override;

    void SetUp();
    void QuestoinListSetUp();
    void PlaySelectedLevel(int levelIndex);
    void OpenOldLevel();
    void OnLanguageChangeEvent();

  private:
    int gameNumber = 1;
    int packNumber = 1;
};

}  // namespace topten
