// ScreenScript: the base of every screen. A screen is a view that is shown (active: drawn and
// running) or hidden; its id is its place in the screen manager's list.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "screens/ScreenManager.h"

namespace topten {

class ScreenScript : public Behaviour {
  public:
    ScreenManager::ScreenID screenId = ScreenManager::ScreenID::HomeScreen;

    void Show();
    void Hide();
};

// Sets the label of `view` (giving it one when it has none); nothing when `view` is null.
void SetLabelText(View* view, const std::string& text);
// Makes `view` active or inactive; nothing when it is null.
void SetShown(View* view, bool shown);
// The number of games in the loaded question data (0 before it is loaded).
int GameCountInData();
// Whether the backend's setting makes every pack and level playable.
bool AllLevelsUnlocked();

}  // namespace topten
