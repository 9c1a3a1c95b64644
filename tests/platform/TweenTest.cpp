// Tweens: exact end values, delays, chaining by delay, eases, several on one view, and a
// destroyed view's tweens dropped.
#include "TestSupport.h"

namespace topten {
namespace {

using testing::QuietOptions;

class TweenTest : public ::testing::Test {
  protected:
    // The small margin absorbs rounding in the summed time, which could otherwise add a frame when
    // t ends just under the target. Run(0.5) gives two frames of 0.25 s.
    void Run(double seconds, double dt = 0.25) {
        for (double t = 0; t + 1e-9 < seconds; t += dt) {
            engine.Frame(dt);
        }
    }
    // The engine must be declared before view, because members are initialised in order and view
    // is created from the engine's root.
    Engine engine{QuietOptions()};
    View& view = engine.root().AddChild("v");
};

TEST_F(TweenTest, EndsExactlyOnTheTargetAfterItsDelay) {
    view.localPosition = {10, 20, 0};
    engine.tweens().MoveLocal(view, {110, -80, 5}, 1.0f, 0.5f);
    Run(0.5);
    EXPECT_EQ(view.localPosition, (Vec3{10, 20, 0}));  // still waiting out the delay
    Run(0.5);
    // Half of the one-second move is done: 10 + 100 / 2 = 60, 20 - 100 / 2 = -30 and 5 / 2 = 2.5.
    EXPECT_EQ(view.localPosition, (Vec3{60, -30, 2.5f}));
    // 60 frames of 1/60 s: rounding must not leave it a hair short of the target
    for (int i = 0; i < 60; ++i) {
        // Only half a second of the tween is left, so the later frames also show that a finished
        // tween stays on its target and is removed.
        engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(view.localPosition, (Vec3{110, -80, 5}));
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, ChainedScaleTweensReadTheirStartWhenTheyBegin) {
    // A tile pop: to 2.5 after the delay, then back to 1 half a second later.
    view.localScale = {0, 0, 1};
    const float delay = 0.5f;
    engine.tweens().ScaleLocal(view, {2.5f, 2.5f, 1}, 0.5f, delay);
    // Both tweens are queued up front, when the scale is still 0. The second must read its start
    // at t = 1, where the first has reached 2.5; halfway it is then (2.5 + 1) / 2 = 1.75.
    engine.tweens().ScaleLocal(view, {1, 1, 1}, 0.5f, delay + 0.5f);
    // Each pair holds the time to advance and the scale expected after it, so the checks fall at
    // 0.5, 0.75, 1, 1.25 and 1.5 s.
    const std::vector<std::pair<double, float>> expected = {
        {0.5, 0}, {0.25, 1.25f}, {0.25, 2.5f}, {0.25, 1.75f}, {0.25, 1}};
    for (auto [advance, scale] : expected) {
        Run(advance);
        EXPECT_FLOAT_EQ(view.localScale.x, scale) << "at t=" << engine.clock().time();
    }
    EXPECT_EQ(view.localScale, (Vec3{1, 1, 1}));
}

TEST(Ease, CurvesHaveTheirTableValues) {
    struct Point {
        Ease ease;
        float t, value;
    };
    // The quad values can be checked by hand: EaseOutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // EaseInOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    for (const Point& p :
         {Point{Ease::EaseInBounce, 0, 0}, Point{Ease::EaseInBounce, 0.25f, 0.02734375f},
          Point{Ease::EaseInBounce, 0.5f, 0.234375f}, Point{Ease::EaseInBounce, 0.9f, 0.924375f},
          Point{Ease::EaseInBounce, 1, 1}, Point{Ease::Linear, 0.3f, 0.3f},
          Point{Ease::EaseOutQuad, 0.5f, 0.75f}, Point{Ease::EaseInOutQuad, 0.25f, 0.125f},
          Point{Ease::EaseInOutQuad, 0.75f, 0.875f}, Point{Ease::EaseOutBack, 1, 1}}) {
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.value, 1e-6) << "t=" << p.t;
    }
    EXPECT_GT(EvaluateEase(Ease::EaseOutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, EaseInBounceShapesTheMove) {
    view.localPosition = {0, -500, 0};
    engine.tweens().MoveLocalY(view, 0, 1.0f, 0, Ease::EaseInBounce);
    Run(0.5);
    // The eased value scales the whole distance: 500 * 0.234375 = 117.1875, so y is -382.8125.
    EXPECT_FLOAT_EQ(view.localPosition.y, -500 + 500 * 0.234375f);
}

TEST_F(TweenTest, SeveralAtOnceOnOneViewEachMoveTheirOwnProperty) {
    view.localPosition = {0, 0, 7};
    // The X and Y tweens must each write only their own component. If either wrote back the whole
    // vector, it could undo the other or lose the z of 7.
    engine.tweens().MoveLocalX(view, 100, 1.0f);
    engine.tweens().MoveLocalY(view, -40, 0.5f);
    engine.tweens().Alpha(view, 0, 1.0f);
    // The delay of 0.25 s plus 0.75 s ends at 1 s, together with the X and alpha tweens.
    engine.tweens().ScaleLocal(view, {2, 2, 2}, 0.75f, 0.25f);
    Run(0.5);
    EXPECT_FLOAT_EQ(view.localPosition.x, 50);
    EXPECT_FLOAT_EQ(view.alpha, 0.5f);
    Run(0.5);
    EXPECT_EQ(view.localPosition, (Vec3{100, -40, 7}));
    EXPECT_EQ(view.alpha, 0);
    EXPECT_EQ(view.localScale, (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, CancelKeepsTheValueReachedAndRunsOnInactiveViews) {
    // Sequences end when their view is deactivated, but tweens go on, so the view still reaches x
    // = 50 before Cancel.
    view.SetActive(false);
    const TweenId id = engine.tweens().MoveLocalX(view, 100, 1.0f);
    Run(0.5);
    EXPECT_TRUE(engine.tweens().IsRunning(id));
    engine.tweens().Cancel(id);
    Run(0.5);
    EXPECT_FLOAT_EQ(view.localPosition.x, 50);
}

TEST_F(TweenTest, ATweenOnADestroyedViewIsDropped) {
    View& child = view.AddChild("child");
    engine.tweens().MoveLocalX(child, 100, 1.0f);
    // This tween is still in its delay when the view is destroyed, so waiting tweens have to be
    // dropped as well as the running one on the child.
    engine.tweens().Alpha(view, 0, 1.0f, 0.5f);
    engine.Frame(0.25);
    view.Destroy();  // takes the child with it
    EXPECT_EQ(engine.tweens().Count(), 0u);
    Run(1.0);  // the views are freed; nothing may touch them
}

}  // namespace
}  // namespace topten
