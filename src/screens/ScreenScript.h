// ScreenScript: the base of every screen. A screen is a view that is shown (active: drawn and
// running) or hidden; its id is its place in the screen manager's list.
#pragma once

#include "platform/Behaviour.h"
#include "screens/ScreenManager.h"

namespace topten {

class ScreenScript : public Behaviour {
  public:
    ScreenManager::ScreenID screenId = ScreenManager::ScreenID::HomeScreen;

    void Show();
    void Hide();
};

}  // namespace topten
