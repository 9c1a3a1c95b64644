// LandscapePanel: the panel's place and scale from the screen's part its parent covers.
#include "scene/LandscapePanel.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

namespace {

// The parent's extent, in its own units, cut to the screen: a modal shade reaching beyond the
// screen's edges must not let the panel grow past them.
Vec2 ShownExtent(const View& parent) {
    const Vec2 extent = LocalExtent(parent);
    const Rect rect = ScreenRect(parent);
    if (rect.width <= 0 || rect.height <= 0) {
        return extent;
    }
    const Device& device = parent.engine().device();
    return {std::min(extent.x, static_cast<float>(device.screenWidth) * extent.x / rect.width),
            std::min(extent.y, static_cast<float>(device.screenHeight) * extent.y / rect.height)};
}

}  // namespace

bool LandscapePanel::Fit() {
    View& panel = view();
    if (!panel.parent() || panel.size.x <= 0 || panel.size.y <= 0) {
        return false;
    }
    if (!built_) {
        built_ = Placement{panel.anchorMin, panel.anchorMax, panel.pivot, panel.localPosition};
    }
    const Vec2 room = ShownExtent(*panel.parent());
    const bool landscape = room.x > room.y;
    float scale = 1;
    if (landscape) {
        scale = std::clamp(
            std::min((room.y - 2 * margin) / panel.size.y, (room.x - 2 * margin) / panel.size.x),
            1.0f, std::max(1.0f, largestScale));
        panel.anchorMin = panel.anchorMax = panel.pivot = {0.5f, 0.5f};
        panel.localPosition = {0, 0, 0};
    } else {
        panel.anchorMin = built_->anchorMin;
        panel.anchorMax = built_->anchorMax;
        panel.pivot = built_->pivot;
        panel.localPosition = built_->localPosition;
    }
    panel.localScale = {scale, scale, 1};
    return landscape;
}

}  // namespace topten
