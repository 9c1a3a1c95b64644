// Tween: easing curves and the per-frame advance of every running tween.
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/Clock.h"
#include "platform/View.h"

namespace topten {

namespace {

// Four parabolas that meet at height 1. The added constants are the low points between them, 0.75,
// 0.9375 and 0.984375, so each bounce is shallower than the last, and t = 1 gives 1.
float EaseOutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInBounce:
            // The same bounce mirrored in both time and value.
            return 1 - EaseOutBounce(1 - t);
        case Ease::EaseOutBounce:
            return EaseOutBounce(t);
        case Ease::EaseOutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            // Rises above 1 before settling: t = 0.5 gives about 1.09. A property on this curve,
            // alpha included, therefore passes its target for a while.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::EaseInOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::EaseOutQuad:
            return 1 - (1 - t) * (1 - t);
    }
    return t;
}

TweenId Tweens::MoveLocal(View& view, Vec3 to, float duration, float delay, Ease ease) {
    return Add(view, Property::Position, to, duration, delay, ease);
}

TweenId Tweens::MoveLocalX(View& view, float to, float duration, float delay, Ease ease) {
    return Add(view, Property::PositionX, {to, 0, 0}, duration, delay, ease);
}

TweenId Tweens::MoveLocalY(View& view, float to, float duration, float delay, Ease ease) {
    // The Y target also travels in x, which is where Write looks for it.
    return Add(view, Property::PositionY, {to, 0, 0}, duration, delay, ease);
}

TweenId Tweens::ScaleLocal(View& view, Vec3 to, float duration, float delay, Ease ease) {
    return Add(view, Property::Scale, to, duration, delay, ease);
}

TweenId Tweens::Alpha(View& view, float to, float duration, float delay, Ease ease) {
    return Add(view, Property::Alpha, {to, 0, 0}, duration, delay, ease);
}

void Tweens::Cancel(TweenId id) {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweens::CancelAll(const View& view) {
    std::erase_if(tweens_, [&view](const Tween& t) { return t.view == &view; });
}

// True during the delay as well, since Add lists the tween at once.
bool Tweens::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

TweenId Tweens::Add(View& view, Property property, Vec3 to, float duration, float delay,
                    Ease ease) {
    // The id is used up even when the tween is refused, so it can never later name another one.
    const TweenId id = nextId_++;
    TOPTEN_ASSERT(!view.destroyed(), "a tween started on a destroyed view");
    if (view.destroyed()) {
        return id;  // it would outlive the view; an id that names no tween
    }
    // The start value stays zero until Advance fills it in. A negative delay counts as none.
    tweens_.push_back(
        {id, &view, property, {}, to, clock_.time() + std::max(delay, 0.0f), duration, ease});
    return id;
}

// Scalar properties travel in x of a Vec3.
Vec3 Tweens::Read(const View& v, Property p) {
    switch (p) {
        case Property::Position:
            return v.localPosition;
        case Property::PositionX:
            return {v.localPosition.x, 0, 0};
        case Property::PositionY:
            return {v.localPosition.y, 0, 0};
        case Property::Scale:
            return v.localScale;
        case Property::Alpha:
            return {v.alpha, 0, 0};
    }
    return {};
}

// The single-axis cases leave the other coordinates alone, so an X and a Y tween can run on one
// view together. Two tweens of the same property both write, and the later created one wins the
// frame.
void Tweens::Write(View& v, Property p, Vec3 value) {
    switch (p) {
        case Property::Position:
            v.localPosition = value;
            break;
        case Property::PositionX:
            v.localPosition.x = value.x;
            break;
        case Property::PositionY:
            v.localPosition.y = value.x;
            break;
        case Property::Scale:
            v.localScale = value;
            break;
        case Property::Alpha:
            v.alpha = value.x;
            break;
    }
}

void Tweens::Advance() {
    // In creation order, so a tween chained by delay reads the value its predecessor ended on.
    for (Tween& tween : tweens_) {
        if (!clock_.Reached(tween.beginsAt)) {
            continue;
        }
        // Read only once; reading again each frame would start the curve from an already moved
        // value.
        if (!tween.begun) {
            tween.from = Read(*tween.view, tween.property);
            tween.begun = true;
        }
        const double elapsed = clock_.time() - tween.beginsAt;
        // Testing the duration first keeps zero out of the division below. Writing the target
        // itself, not a computed value, makes the end exact. Started at time 2 with delay 0.5 and
        // duration 1, a tween begins at 2.5, is at progress 0.5 at time 3 and finishes here at
        // 3.5.
        if (tween.duration <= 0 || clock_.Reached(tween.beginsAt + tween.duration)) {
            Write(*tween.view, tween.property, tween.to);
            // Only marked here, because erasing inside the loop would invalidate its iterators;
            // the erase_if after the loop removes it.
            tween.view = nullptr;  // finished
            continue;
        }
        // The clamp keeps progress in the 0..1 that the curves are written for, whatever Reached
        // counts as begun.
        const float progress = std::clamp(static_cast<float>(elapsed / tween.duration), 0.0f, 1.0f);
        Write(*tween.view, tween.property,
              tween.from + (tween.to - tween.from) * EvaluateEase(tween.ease, progress));
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.view == nullptr; });
}

}  // namespace topten
