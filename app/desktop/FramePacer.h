// FramePacer: waits out the rest of each frame on a steady schedule (frame n is due n periods
// after the start), so the frame rate holds at its target although a wait sleeps whole
// milliseconds and may oversleep; after a stall it starts a new schedule rather than rushing to
// catch up.
#pragma once

#include <SDL.h>

namespace topten {

class FramePacer {
  public:
    explicit FramePacer(int fps);

    // Returns when the next frame is due.
    void Wait();

  private:
    Uint64 period_;  // in SDL performance counter ticks
    Uint64 due_;
};

}  // namespace topten
