// MusicButtonScript: the music and sound-effects switches. A knob's local x in the scene is its
// on position and -x its off position; every change mirrors the knob's current x, and the stored
// switches (not the knobs) are the truth.
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class MusicButtonScript : public Behaviour {
  public:
    // Scene settings.
    View* switchBall = nullptr;       // music
    View* switchBallSound = nullptr;  // sound effects

    // Shows the stored switch states on the knobs.
    void Start() override;

    void ToggleSound();
    void ToggleMusic();

  private:
    void Mirror(View* knob);
};

}  // namespace topten
