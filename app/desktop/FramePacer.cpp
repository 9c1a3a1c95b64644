// FramePacer: the schedule and the wait.
#include "FramePacer.h"

namespace topten {

FramePacer::FramePacer(int fps)
    : period_(SDL_GetPerformanceFrequency() / static_cast<Uint64>(fps)),
      due_(SDL_GetPerformanceCounter() + period_) {}

void FramePacer::Wait() {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due_) {
        SDL_Delay(static_cast<Uint32>((due_ - now) * 1000 / SDL_GetPerformanceFrequency()));
        due_ += period_;
    } else {
        due_ = now + period_;  // late: this frame starts a new schedule
    }
}

}  // namespace topten
