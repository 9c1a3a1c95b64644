// LevelUi: a level row's signs, found by name on the row's first set-up and kept. Besides the
// play symbol, the passed and the current-level signs a row that cannot be pressed shows a
// padlock ("lockedImage").
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class LevelUi : public Behaviour {
  public:
    View* playBtnObj = nullptr;       // "playBtnImage"
    View* passedSignObj = nullptr;    // "passedImage"
    View* currentLevelObj = nullptr;  // "currentLevel"
    View* lockedSignObj = nullptr;    // "lockedImage"
};

}  // namespace topten
