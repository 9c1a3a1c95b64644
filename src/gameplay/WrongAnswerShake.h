// WrongAnswerShake: what the player sees of a missed answer: the input line flashes red and
// shakes from side to side for a third of a second, then settles where it was.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace topten {

class WrongAnswerShake : public Behaviour {
  public:
    Color flashColor{1, 0.80f, 0.80f, 1};

    void Play();
    bool playing() const { return playing_; }

  private:
    Sequence Shake();
    void Settle();

    bool captured_ = false;
    float restX_ = 0;
    Color face_;
    bool playing_ = false;
};

}  // namespace topten
