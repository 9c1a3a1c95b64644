// PoppingScene: the gameplay screen of a level with ten long answers, help closed, with every
// tile of its ten rows popping in every frame (a pop lasts a second; each is restarted before it
// ends), for the benchmarks of a busy frame.
#pragma once

#include <memory>

#include "platform/Engine.h"
#include "scene/Scene.h"

namespace topten {

class PoppingScene {
  public:
    static constexpr double kFrame = 1.0 / 60;

    PoppingScene(int screenWidth, int screenHeight);

    // One frame of the game, restarting the pops when they are about to end.
    void Next();
    // Whether the next frame restarts the pops (to keep that out of a measurement).
    bool RestartsNext() const;

    Engine& engine() { return *engine_; }

  private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Scene> scene_;
    int frame_ = 0;
};

}  // namespace topten
