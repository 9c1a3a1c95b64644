// PackUi: a pack button's signs, found by name on the button's first set-up and kept. Besides the
// passed and current signs a pack that cannot be pressed shows a padlock ("lockedSign").
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class PackUi : public Behaviour {
  public:
    View* currentSignObj = nullptr;  // "currentSign": the player's current pack
    View* passedSignObj = nullptr;   // "passedSign": a passed pack
    View* lockedSignObj = nullptr;   // "lockedSign": a pack that cannot be pressed yet
};

}  // namespace topten
