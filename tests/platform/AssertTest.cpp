// Programmer mistakes stop the program where checks are on (every build of the test command):
// a frame run from inside a frame, a time step that is no time, a second live object in a
// class-level instance slot, a tween or a sequence started on a destroyed view. The suite's
// normal runs show that none of them fires in the game as it is played.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "TestSupport.h"
#include "platform/Assert.h"
#include "platform/Coroutine.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace topten {
namespace {

using topten::testing::QuietOptions;

// A manager of the game's kind: it claims its class-level slot when it starts.
struct Manager : Behaviour {
    static inline Manager* instance = nullptr;
    void Start() override { ClaimInstance(instance, this); }
    ~Manager() override {
        if (instance == this) {
            instance = nullptr;
        }
    }
};

// Runs `step` in its first frame.
struct Meddler : Behaviour {
    using Behaviour::StartSequence;
    std::function<void(Meddler&)> step;
    void Update() override {
        if (step) {
            std::exchange(step, nullptr)(*this);
        }
    }
};

Sequence Idle() {
    co_await NextFrame();
}

void RunInAFrame(std::function<void(Meddler&)> step) {
    Engine engine(QuietOptions());
    engine.root().AddChild("meddler").AddBehaviour<Meddler>().step = std::move(step);
    engine.Frame(0);
}

TEST(ProgrammerMistakes, StopTheProgramWithTheirReason) {
#ifndef TOPTEN_ASSERTS
    GTEST_SKIP() << "checks are compiled out of this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* mistake;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a frame inside a frame",
         [] { RunInAFrame([](Meddler& self) { self.engine().Frame(0); }); },
         "Frame run from inside a frame"},
        {"a negative step", [] { Engine(QuietOptions()).Frame(-0.1); }, "must be a time"},
        {"a step of no number",
         [] { Engine(QuietOptions()).Frame(std::numeric_limits<double>::quiet_NaN()); },
         "must be a time"},
        {"an infinite step",
         [] { Engine(QuietOptions()).Frame(std::numeric_limits<double>::infinity()); },
         "must be a time"},
        {"a second live manager of one game",
         [] {
             Engine engine(QuietOptions());
             engine.root().AddChild("first").AddBehaviour<Manager>();
             engine.root().AddChild("second").AddBehaviour<Manager>();
             engine.Frame(0);
         },
         "a second live manager"},
        {"a tween on a destroyed view",
         [] {
             Engine engine(QuietOptions());
             View& view = engine.root().AddChild("gone");
             view.Destroy();
             engine.tweens().ScaleLocal(view, {2, 2, 2}, 1);
         },
         "tween started on a destroyed view"},
        {"a sequence on a destroyed view",
         [] {
             RunInAFrame([](Meddler& self) {
                 self.view().Destroy();
                 self.StartSequence(Idle());
             });
         },
         "sequence started on a destroyed view"},
    };
    for (const auto& [mistake, make, reason] : cases) {
        EXPECT_DEATH(make(), reason) << mistake;
    }
}

TEST(ProgrammerMistakes, ASlotPassesToANewManagerOnceTheOldOneIsGoneOrOfAnotherGame) {
    Engine game(QuietOptions());
    View& first = game.root().AddChild("first");
    first.AddBehaviour<Manager>();
    game.Frame(0);
    first.Destroy();  // freed only at the end of the frame in which its successor starts
    Manager& successor = game.root().AddChild("successor").AddBehaviour<Manager>();
    game.Frame(0);
    EXPECT_EQ(Manager::instance, &successor);
    Engine other(QuietOptions());  // a second game side by side, as tests run them
    Manager& theirs = other.root().AddChild("theirs").AddBehaviour<Manager>();
    other.Frame(0);
    EXPECT_EQ(Manager::instance, &theirs);
}

}  // namespace
}  // namespace topten
