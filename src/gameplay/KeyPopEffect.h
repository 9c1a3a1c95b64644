// KeyPopEffect: an on-screen key's look while the finger is on it: the enlarged preview above
// the key and the darker pressed face. A key shown again (its keyboard hidden meanwhile) starts
// without either.
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class View;

class KeyPopEffect : public Behaviour {
  public:
    // Scene settings.
    View* keyPopObj = nullptr;   // the preview, shown exactly while the key is held
    View* pressedObj = nullptr;  // the pressed face over the key, likewise

    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

  private:
    void SetHeld(bool held);
};

}  // namespace topten
