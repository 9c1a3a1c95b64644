// FixedStep: the window and the browser advance the game in whole steps of 1/60 s, as the
// headless front-end does, whatever time their displayed frames take: the real time that passed
// is added up, as many whole steps as it holds are run and the rest is carried to the next frame.
// At most `maxSteps` run per displayed frame, so a stall (a dragged window, a hidden tab) drops the
// time it lost instead of racing the game to catch up. The same inputs at the same steps so give
// the same game on screen as in a headless replay.
#pragma once

namespace topten {

class FixedStep {
  public:
    static constexpr double kStepSeconds = 1.0 / 60;
    static constexpr int kMostStepsPerFrame = 6;

    // How many steps to run for a displayed frame that came `elapsedSeconds` after the last.
    int StepsFor(double elapsedSeconds);

  private:
    double carried_ = 0;
};

}  // namespace topten
