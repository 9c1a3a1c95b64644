// Fixed game steps: the window's uneven displayed frames run the game in whole 1/60 s steps, the
// rest carried, at most six a frame; so a game played in a window and the same inputs replayed
// headless, at the steps they reached the game, end in the same state.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"

namespace topten {
namespace {

TEST(FixedStep, RunsWholeStepsCarriesTheRestAndDropsAStall) {
    constexpr double kStep = FixedStep::kStepSeconds;
    const struct {
        const char* what;
        std::vector<double> frames;
        std::vector<int> steps;
    } cases[] = {
        {"a 60 Hz display", {kStep, kStep, kStep}, {1, 1, 1}},
        {"a 144 Hz display", {kStep * 0.4, kStep * 0.4, kStep * 0.4, kStep * 0.4}, {0, 0, 1, 0}},
        {"a 30 Hz display", {kStep * 2, kStep * 2}, {2, 2}},
        {"uneven frames", {kStep * 1.5, kStep * 0.6, kStep * 0.9}, {1, 1, 1}},
        {"a stall, then on", {2.0, kStep}, {6, 1}},
        {"no time, or none that counts", {0, -1, std::nan(""), kStep}, {0, 0, 0, 1}},
    };
    for (const auto& [what, frames, expected] : cases) {
        FixedStep step;
        std::vector<int> steps;
        for (double frame : frames) {
            steps.push_back(step.StepsFor(frame));
        }
        EXPECT_EQ(steps, expected) << what;
    }
}

// The player's answers, each typed and entered once its moment of real time has come.
struct Answer {
    double atSeconds;
    std::string typed;
};
const Answer kAnswers[] = {{0.35, "PERU"}, {0.8, "CHAD"}, {1.3, "FRANCE"}, {2.45, "SAN MARINO"}};
constexpr double kPlaySeconds = 4;

struct Outcome {
    std::vector<std::string> rows;
    std::size_t pool = 0;
    int coins = 0;
    double time = 0;
    bool operator==(const Outcome&) const = default;
};

class Replay {
  public:
    Replay() {
        scene_.WriteQuestions(UniformQuestions(1, 1, {"PERU", "FRANCE", "SAN MARINO", "CHAD"}));
        scene_.Start();
        scene_.Play(0, 0, 0);
        scene_.gameplay().HideHowToPlayHelpPopUp();
    }
    void Enter(const std::string& typed) {
        Input& input = scene_.engine().input();
        input.Text(typed);
        input.KeyDown(Key::Enter);
        input.KeyUp(Key::Enter);
    }
    void Step() {
        scene_.engine().Frame(FixedStep::kStepSeconds);
        ++steps_;
    }
    int steps() const { return steps_; }
    Outcome Look() {
        Outcome outcome;
        for (int row = 0; row < 4; ++row) {
            outcome.rows.push_back(scene_.RowShown(row));
        }
        outcome.pool = scene_.Pool();
        outcome.coins = GameDataManager::user ? GameDataManager::user->coins : -1;
        outcome.time = scene_.engine().clock().time();
        return outcome;
    }

  private:
    PlayScene scene_;
    int steps_ = 0;
};

TEST(FixedStep, AGamePlayedInAWindowReplaysHeadlessToTheSameState) {
    // The window: frames of 4-45 ms, as a busy desktop gives them.
    std::vector<int> enteredAtStep;
    Outcome window;
    int totalSteps = 0;
    {
        Replay game;
        FixedStep fixedStep;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> frameSeconds(0.004, 0.045);
        std::size_t next = 0;
        for (double now = 0; now < kPlaySeconds;) {
            const double frame = frameSeconds(random);
            now += frame;
            for (; next < std::size(kAnswers) && kAnswers[next].atSeconds <= now; ++next) {
                game.Enter(kAnswers[next].typed);
                enteredAtStep.push_back(game.steps());
            }
            for (int step = fixedStep.StepsFor(frame); step > 0; --step) {
                game.Step();
            }
        }
        window = game.Look();
        totalSteps = game.steps();
    }
    ASSERT_EQ(enteredAtStep.size(), std::size(kAnswers));
    // Headless: the same answers before the same steps.
    Replay game;
    for (std::size_t next = 0; game.steps() < totalSteps; game.Step()) {
        for (; next < enteredAtStep.size() && enteredAtStep[next] == game.steps(); ++next) {
            game.Enter(kAnswers[next].typed);
        }
    }
    EXPECT_EQ(game.Look(), window);
    EXPECT_NE(window.rows[0].find('P'), std::string::npos);  // the answers did open rows
}

}  // namespace
}  // namespace topten
