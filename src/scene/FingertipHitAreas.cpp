// FingertipHitAreas: each button's padding from its drawn size on the screen.
#include "scene/FingertipHitAreas.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/SceneLook.h"

namespace topten {

// Pads buttons that are drawn too small out to a fingertip in screen pixels. Fit walks the whole
// tree and remembers, for each button, the builder's padding and the one it set last. Each pass
// starts again from the builder's padding, so a call with `grow` false undoes earlier growth.
float FingertipPixels(const Device& device) {
    constexpr float kRoundingDp = 0.01f;
    return (look::kTargetDp + kRoundingDp) * device.density;
}

void FingertipHitAreas::Fit(View& root, bool grow) {
    for (View* child : root.Children()) {
        Fit(*child, grow);
    }
    if (!root.button) {
        return;
    }
    auto area = std::find_if(areas_.begin(), areas_.end(),
                             [&root](const HitArea& known) { return known.button == &root; });
    if (area == areas_.end()) {
        area =
            areas_.insert(areas_.end(), {&root, root.button->hitPadding, root.button->hitPadding});
    } else if (root.button->hitPadding != area->set) {
        area->built = root.button->hitPadding;
    }
    Vec2 padding = area->built;
    const Vec2 extent = LocalExtent(root);
    const Rect drawn = ScreenRect(root);
    // The divisions below need sizes above zero; a button without them keeps its built padding.
    if (grow && extent.x > 0 && extent.y > 0 && drawn.width > 0 && drawn.height > 0) {
        const float target = FingertipPixels(root.engine().device());
        // Screen pixels per unit of the button's own, on each axis.
        const float perUnitX = drawn.width / extent.x, perUnitY = drawn.height / extent.y;
        // At density 2 the target is 96.02 pixels: a side of 100 units drawn 50 pixels long needs
        // 192.04 units, so 46.02 at each end.
        padding.x = std::max(padding.x, (target / perUnitX - extent.x) / 2);
        padding.y = std::max(padding.y, (target / perUnitY - extent.y) / 2);
    }
    root.button->hitPadding = area->set = padding;
}

}  // namespace topten
