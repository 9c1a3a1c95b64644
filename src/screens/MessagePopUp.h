// MessagePopUp: a one-line banner that slides in, rests about one and a half seconds and slides
// back out of sight, for short notices.
#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace topten {

class MessagePopUp : public Behaviour {
  public:
    static inline MessagePopUp* instance = nullptr;

    // Scene setting: the label that shows the message.
    View* messageText = nullptr;

    ~MessagePopUp() override;

    // Takes the resting height from the scene.
    void Start() override;

    void ShowMessage(const std::string& messageString);

  private:
    float targetY = 200;  // while a message shows
    float originY = 450;  // at rest, out of sight
};

}  // namespace topten
