// CanvasScaler: the canvas's scale and the two letterbox bands.
#include "scene/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

namespace {

// Pins a band to one edge of the screen (edge 0 or 1 on the axis), `thickness` pixels deep.
void PlaceBand(View& band, bool horizontal, float edge, float thickness) {
    band.anchorMin = horizontal ? Vec2{edge, 0} : Vec2{0, edge};
    band.anchorMax = horizontal ? Vec2{edge, 1} : Vec2{1, edge};
    band.pivot = horizontal ? Vec2{edge, 0.5f} : Vec2{0.5f, edge};
    band.localPosition = {0, 0, 0};
    band.size = horizontal ? Vec2{thickness, 0} : Vec2{0, thickness};
}

}  // namespace

void CanvasScaler::Fit() {
    const Device& device = engine().device();
    const auto width = static_cast<float>(device.screenWidth);
    const auto height = static_cast<float>(device.screenHeight);
    const float scale = std::min(width / kReferenceSize.x, height / kReferenceSize.y);

    View& canvas = view();
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0.5f, 0.5f};
    canvas.localPosition = {0, 0, 0};
    canvas.size = kReferenceSize;
    canvas.localScale = {scale, scale, 1};

    // Rounded up to whole pixels, so no sliver of what overflows the canvas shows at its edge.
    const float spareX = (width - kReferenceSize.x * scale) / 2;
    const float spareY = (height - kReferenceSize.y * scale) / 2;
    const bool sideBands = spareX > spareY;
    const float thickness = std::max(0.0f, std::ceil(sideBands ? spareX : spareY));
    for (std::size_t i = 0; i < letterbox.size(); ++i) {
        if (letterbox[i]) {
            PlaceBand(*letterbox[i], sideBands, static_cast<float>(i), thickness);
        }
    }
}

}  // namespace topten
