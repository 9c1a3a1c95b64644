// Sequences: waits resume in the right frame, end with their view, and EndOfFrame comes last.
#include "TestSupport.h"

namespace topten {
namespace {

using testing::QuietOptions;
using testing::Recorder;

// Runs a coroutine given at construction as soon as the engine starts the behaviour.
struct Runner : Behaviour {
    // Start calls this once and hands the result to StartSequence. It may be null only if the view
    // never starts, as in the inactive view test.
    std::function<Sequence(Runner&)> body;
    explicit Runner(std::function<Sequence(Runner&)> body) : body(std::move(body)) {}
    void Start() override { StartSequence(body(*this)); }
};

// The coroutine frame stores these references, not copies, so the variable and the engine must
// outlive the wait.
Sequence WaitThenMark(double seconds, std::int64_t& resumedInFrame, const Engine& engine) {
    co_await WaitSeconds(seconds);
    resumedInFrame = engine.clock().frameCount();
}

struct WaitCase {
    double seconds;
    double fps;
    std::int64_t expectedFrame;  // counted from the frame the sequence started in

    friend void PrintTo(const WaitCase& c, std::ostream* os) {
        *os << c.seconds << " s at " << c.fps << " fps";
    }
};

class WaitSecondsTest : public ::testing::TestWithParam<WaitCase> {};

// The expected frame is the delay times the frame rate, rounded up, and at least 1: 0.51 s at 60
// fps is 30.6 frames, so it resumes in frame 31.
TEST_P(WaitSecondsTest, ResumesInTheFirstFrameThatReachesTheDelay) {
    const WaitCase c = GetParam();
    Engine engine(QuietOptions());
    // The value -1 means not resumed yet and keeps the loop going; a sequence that never resumes
    // stops at 200 frames and fails the comparison.
    std::int64_t resumedInFrame = -1;
    std::int64_t startFrame = -1;
    engine.root().AddBehaviour<Runner>([&](Runner&) {
        // Start runs inside the first Frame call, so the starting frame number has to be read here
        // and not before the loop.
        startFrame = engine.clock().frameCount();
        return WaitThenMark(c.seconds, resumedInFrame, engine);
    });
    for (int i = 0; i < 200 && resumedInFrame < 0; ++i) {
        engine.Frame(1.0 / c.fps);
    }
    EXPECT_EQ(resumedInFrame - startFrame, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitSecondsTest,
                         ::testing::Values(WaitCase{0.5, 60, 30},  // not 29 and not 31
                                           WaitCase{1.0, 30, 30}, WaitCase{0.5, 50, 25},
                                           WaitCase{0.51, 60, 31},
                                           WaitCase{0, 60, 1}));  // never in the same frame

// This never finishes by itself, so it stops counting only when the engine drops it. The wait
// comes before the increment, so the starting frame adds nothing.
Sequence Count(int& steps) {
    for (;;) {
        co_await NextFrame();
        ++steps;
    }
}

TEST(Sequence, EndsForGoodWhenItsViewOrAParentBecomesInactive) {
    for (bool deactivateParent : {false, true}) {
        Engine engine(QuietOptions());
        View& parent = engine.root().AddChild("parent");
        View& child = parent.AddChild("child");
        int steps = 0;
        child.AddBehaviour<Runner>([&](Runner&) { return Count(steps); });
        engine.Frame(0.1);  // Start: runs up to the first wait
        engine.Frame(0.1);
        ASSERT_EQ(steps, 1);

        (deactivateParent ? parent : child).SetActive(false);
        // No frame runs in between: deactivating removes the sequence immediately, whether its own
        // view or the parent was switched off.
        EXPECT_EQ(engine.sequences().Pending(), 0u);
        (deactivateParent ? parent : child).SetActive(true);
        // Switching the view back on must neither revive the old sequence nor run Start again, as
        // either would raise steps above 1.
        for (int i = 0; i < 5; ++i) {
            engine.Frame(0.1);
        }
        EXPECT_EQ(steps, 1) << (deactivateParent ? "parent" : "own view") << " deactivated";
    }
}

Sequence DeactivateOwnViewThenWait(View& view, bool& resumed) {
    // The first wait gets past Start, so the view is deactivated while the engine is resuming this
    // sequence from a later frame.
    co_await NextFrame();
    view.SetActive(false);  // ends this very sequence once it suspends
    co_await NextFrame();
    resumed = true;
}

TEST(Sequence, ThatDeactivatesOrDestroysItsOwnViewEndsSafely) {
    for (bool destroy : {false, true}) {
        Engine engine(QuietOptions());
        View& view = engine.root().AddChild("v");
        bool resumed = false;
        view.AddBehaviour<Runner>([&](Runner& self) -> Sequence {
            if (destroy) {
                // The lambda captures nothing and takes its data as parameters, because the
                // closure is a temporary that is gone when the coroutine resumes. Parameters live
                // in the coroutine frame; captures would dangle.
                return [](View& v, bool& r) -> Sequence {
                    co_await NextFrame();
                    // The view goes away while its own sequence is running, so the coroutine frame
                    // must stay valid until the next co_await suspends it.
                    v.Destroy();
                    co_await NextFrame();
                    r = true;
                }(self.view(), resumed);
            }
            return DeactivateOwnViewThenWait(self.view(), resumed);
        });
        for (int i = 0; i < 5; ++i) {
            engine.Frame(0.1);
        }
        EXPECT_FALSE(resumed);
        EXPECT_EQ(engine.sequences().Pending(), 0u);
    }
}

TEST(Sequence, EndOfFrameResumesAfterEveryOtherStepOfTheFrame) {
    Engine engine(QuietOptions());
    std::vector<std::string> journal;
    View& moving = engine.root().AddChild("moving");
    // The tween covers 100 units in one second, so two frames of 0.25 s bring x to 50. Reading 25
    // at the end of the second frame would mean the sequence ran before the tweens.
    engine.tweens().MoveLocalX(moving, 100, 1.0);

    // A behaviour early in tree order starts, during its Update, a sequence that waits for the
    // end of the frame; a later behaviour's Update and another sequence must come first.
    struct Early : Behaviour {
        std::vector<std::string>& journal;
        explicit Early(std::vector<std::string>& j) : journal(j) {}
        void Update() override {
            // Each Update starts another short sequence, which ends after one entry, so every
            // frame adds exactly one EndOfFrame line.
            StartSequence([](Early& self) -> Sequence {
                co_await EndOfFrame();
                self.journal.push_back(
                    "EndOfFrame x=" +
                    std::to_string(self.engine().root().Find("moving")->localPosition.x));
            }(*this));
        }
    };
    engine.root().AddChild("a").AddBehaviour<Early>(journal);
    engine.root().AddChild("b").AddBehaviour<Recorder>(journal, "b");
    engine.root().AddChild("c").AddBehaviour<Runner>([&](Runner&) -> Sequence {
        return [](std::vector<std::string>& j) -> Sequence {
            co_await NextFrame();
            j.push_back("NextFrame");
        }(journal);
    });

    engine.Frame(0.25);  // Starts; the NextFrame sequence begins waiting
    // The first frame's entries are dropped, leaving one complete frame to compare.
    journal.clear();
    engine.Frame(0.25);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.Update", "NextFrame", "EndOfFrame x=50.000000"}));
}

TEST(Sequence, ManyPendingAtOnceAndOwnerDestroyedBetweenFrames) {
    Engine engine(QuietOptions());
    View& view = engine.root().AddChild("v");
    std::vector<int> order;
    view.AddBehaviour<Runner>([&](Runner& self) -> Sequence {
        // Started in the order 3, 1, 2 but resumed by due time. The first frame only starts them,
        // so after three frames 0.2 s have passed: 1 and 2 have run and 3 is still waiting.
        for (int i : {3, 1, 2}) {
            self.StartSequence([](std::vector<int>& o, int n) -> Sequence {
                co_await WaitSeconds(n * 0.1);
                o.push_back(n);
            }(order, i));
        }
        // An empty Sequence goes back to Start, so StartSequence must accept one that has nothing
        // to run.
        return Sequence();
    });
    for (int i = 0; i < 3; ++i) {
        engine.Frame(0.1);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The wait of 0.3 s would end in the next frame; destroying the owner has to drop it first.
    view.Destroy();
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine.sequences().Pending(), 0u);
}

TEST(Sequence, StartOnAnInactiveViewIsRefusedAndLogged) {
    Engine engine(QuietOptions());
    View& view = engine.root().AddChild("v");
    view.SetActive(false);
    auto& runner = view.AddBehaviour<Runner>(nullptr);
    bool ran = false;
    // Calling the lambda creates the coroutine without running its body, so ran stays false when
    // StartSequence refuses it.
    runner.StartSequence([](bool& r) -> Sequence {
        r = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    ASSERT_EQ(engine.log().All().size(), 1u);
    EXPECT_EQ(engine.log().All()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace topten
