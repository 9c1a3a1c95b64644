// Tween: timed changes of a view's local position, scale or alpha.
//   Ease           - easing curves (the usual tables)
//   EvaluateEase   - a curve's value at t in 0..1
//   Tweens         - engine.tweens(): starts, cancels and (each frame) advances tweens
// A tween's start value is read when it begins, after its delay, so tweens can be chained by
// delay. It ends with the property exactly at its target. Tweens run whether or not the view is
// active; destroying the view drops them. Several may run on one view at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace topten {

class GameClock;
class View;

enum class Ease { Linear, EaseInBounce, EaseOutBounce, EaseOutBack, EaseInOutQuad, EaseOutQuad };

float EvaluateEase(Ease ease, float t);

using TweenId = std::uint64_t;

class Tweens {
  public:
    explicit Tweens(const GameClock& clock) : clock_(clock) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenId MoveLocal(View& view, Vec3 to, float duration, float delay = 0,
                      Ease ease = Ease::Linear);
    TweenId MoveLocalX(View& view, float to, float duration, float delay = 0,
                       Ease ease = Ease::Linear);
    TweenId MoveLocalY(View& view, float to, float duration, float delay = 0,
                       Ease ease = Ease::Linear);
    TweenId ScaleLocal(View& view, Vec3 to, float duration, float delay = 0,
                       Ease ease = Ease::Linear);
    TweenId Alpha(View& view, float to, float duration, float delay = 0, Ease ease = Ease::Linear);

    // The property keeps the value it has reached.
    void Cancel(TweenId id);
    void CancelAll(const View& view);
    bool IsRunning(TweenId id) const;
    std::size_t Count() const { return tweens_.size(); }

  private:
    friend class Engine;
    enum class Property { Position, PositionX, PositionY, Scale, Alpha };
    struct Tween {
        TweenId id;
        View* view;
        Property property;
        Vec3 from, to;
        double beginsAt;  // game time, after the delay
        float duration;
        Ease ease;
        bool begun = false;
    };

    TweenId Add(View& view, Property property, Vec3 to, float duration, float delay, Ease ease);
    static Vec3 Read(const View& view, Property property);
    static void Write(View& view, Property property, Vec3 value);
    void Advance();  // once per frame, by the engine

    const GameClock& clock_;
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace topten
