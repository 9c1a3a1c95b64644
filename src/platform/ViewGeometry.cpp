// View geometry: placements resolved to screen rectangles, and the horizontal layout.
#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

namespace {

// One axis of a view inside its parent: where its pivot sits in the parent's local space and
// its own extent around the pivot.
struct AxisPlacement {
    // min and max are offsets from the pivot, not positions in the parent: the view spans pivotAt
    // + min to pivotAt + max.
    float pivotAt, min, max;
};

// In a parent running from 0 to 1000, anchors 0.25 and 0.75 give from 250 and to 750; size -20
// leaves an extent of 480, and pivot 0.5 puts pivotAt at 500 with min -240 and max 240, so the
// view covers 260 to 740. With equal anchors the extent is just size.
AxisPlacement PlaceAxis(float parentMin, float parentMax, float anchorMin, float anchorMax,
                        float size, float pivot, float position) {
    const float parentExtent = parentMax - parentMin;
    const float from = parentMin + anchorMin * parentExtent;
    const float to = parentMin + anchorMax * parentExtent;
    const float extent = (to - from) + size;
    return {from + (to - from) * pivot + position, -pivot * extent, (1 - pivot) * extent};
}

// The view's local rect (around its pivot) and the map from local space to screen space
// (y up, origin bottom-left): screen = origin + scale * local.
struct Placement {
    float scaleX, scaleY, originX, originY;
    float xMin, yMin, xMax, yMax;
};

// Recurses up to the root on each call and keeps no result, so a change to an ancestor shows in
// the next call.
Placement Place(const View& view) {
    // The root takes its rect from the device alone; its own position, scale, size and anchors are
    // not read.
    if (!view.parent()) {
        const Device& device = view.engine().device();
        return {1,
                1,
                0,
                0,
                0,
                0,
                static_cast<float>(device.screenWidth),
                static_cast<float>(device.screenHeight)};
    }
    const Placement outer = Place(*view.parent());
    const AxisPlacement x = PlaceAxis(outer.xMin, outer.xMax, view.anchorMin.x, view.anchorMax.x,
                                      view.size.x, view.pivot.x, view.localPosition.x);
    const AxisPlacement y = PlaceAxis(outer.yMin, outer.yMax, view.anchorMin.y, view.anchorMax.y,
                                      view.size.y, view.pivot.y, view.localPosition.y);
    // The pivot is placed with the parent's scale and only the rect around it takes the view's
    // own. With outer scale 2, outer origin 100, pivotAt 30 and localScale 0.5, the origin is 160
    // and the scale 1.
    return {outer.scaleX * view.localScale.x,
            outer.scaleY * view.localScale.y,
            outer.originX + outer.scaleX * x.pivotAt,
            outer.originY + outer.scaleY * y.pivotAt,
            x.min,
            y.min,
            x.max,
            y.max};
}

}  // namespace

Rect ScreenRect(const View& view) {
    const Placement p = Place(view);
    const float x0 = p.originX + p.scaleX * p.xMin, x1 = p.originX + p.scaleX * p.xMax;
    const float y0 = p.originY + p.scaleY * p.yMin, y1 = p.originY + p.scaleY * p.yMax;
    const float screenHeight = static_cast<float>(view.engine().device().screenHeight);
    // A negative scale swaps the two ends, so min, max and abs keep the size from going negative.
    // The flip to y down takes the upper edge: y 200 to 300 on a 1000-pixel screen gives top 700,
    // height 100.
    return {std::min(x0, x1), screenHeight - std::max(y0, y1), std::abs(x1 - x0),
            std::abs(y1 - y0)};
}

Rect FaceRect(const View& view) {
    Rect rect = ScreenRect(view);
    if (!view.image) {
        return rect;
    }
    const Placement p = Place(view);
    // Capped at half the rect, so an oversized inset shrinks the face to nothing at its centre
    // instead of giving a negative width.
    const float inX = std::min(view.image->inset.x * std::abs(p.scaleX), rect.width / 2);
    const float inY = std::min(view.image->inset.y * std::abs(p.scaleY), rect.height / 2);
    return {rect.x + inX, rect.y + inY, rect.width - 2 * inX, rect.height - 2 * inY};
}

Rect TextRect(const View& view) {
    Rect rect = ScreenRect(view);
    if (!view.text) {
        return rect;
    }
    const float in = std::min(view.text->margin * std::abs(Place(view).scaleX), rect.width / 2);
    return {rect.x + in, rect.y, rect.width - 2 * in, rect.height};
}

Rect HitRect(const View& view) {
    Rect rect = ScreenRect(view);
    if (!view.button) {
        return rect;
    }
    const Placement p = Place(view);
    // The absolute scale makes a mirrored view's hit area grow outwards too. Padding 20 at scale
    // 0.5 adds 10 pixels on each side.
    const float padX = view.button->hitPadding.x * std::abs(p.scaleX);
    const float padY = view.button->hitPadding.y * std::abs(p.scaleY);
    return {rect.x - padX, rect.y - padY, rect.width + 2 * padX, rect.height + 2 * padY};
}

Vec2 LocalExtent(const View& view) {
    const Placement p = Place(view);
    return {p.xMax - p.xMin, p.yMax - p.yMin};
}

void ApplyHorizontalLayout(View& group) {
    const Placement area = Place(group);
    struct Slot {
        View* view;
        AxisPlacement x, y;  // as if localPosition were zero
    };
    std::vector<Slot> slots;
    float total = 0;
    for (View* child : group.Children()) {
        if (!child->activeSelf()) {
            continue;
        }
        // Position 0 keeps the result of an earlier layout out of the sums, so repeated runs do
        // not drift.
        Slot slot{child,
                  PlaceAxis(area.xMin, area.xMax, child->anchorMin.x, child->anchorMax.x,
                            child->size.x, child->pivot.x, 0),
                  PlaceAxis(area.yMin, area.yMax, child->anchorMin.y, child->anchorMax.y,
                            child->size.y, child->pivot.y, 0)};
        total += slot.x.max - slot.x.min;
        slots.push_back(slot);
    }
    // Also keeps slots.size() - 1 below from wrapping round, as the size is unsigned.
    if (slots.empty()) {
        return;
    }
    const float spacing = group.layout ? group.layout->spacing : 0;
    total += spacing * static_cast<float>(slots.size() - 1);
    // In an area from -200 to 200, widths 100 and 60 with spacing 10 total 170, so left starts at
    // -85; the children cover -85 to 15 and 25 to 85.
    float left = (area.xMin + area.xMax - total) / 2;
    const float middle = (area.yMin + area.yMax) / 2;
    for (const Slot& slot : slots) {
        // Solves pivotAt + localPosition + min = left, which holds for whatever anchors and pivot
        // the child has.
        slot.view->localPosition.x = left - slot.x.min - slot.x.pivotAt;
        slot.view->localPosition.y = middle - (slot.y.min + slot.y.max) / 2 - slot.y.pivotAt;
        left += (slot.x.max - slot.x.min) + spacing;
    }
}

}  // namespace topten
