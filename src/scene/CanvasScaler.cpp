// CanvasScaler: the canvas's scale and extent; the content columns.
#include "scene/CanvasScaler.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

// Both behaviours recompute their view's layout from current sizes on each call, keeping no state
// between frames. A 2560 x 1600 screen gives a scale of min(2.37, 0.833) = 0.833 and a canvas of
// 3072 x 1920 units.
void CanvasScaler::Fit() {
    const Device& device = engine().device();
    const auto width = static_cast<float>(device.screenWidth);
    const auto height = static_cast<float>(device.screenHeight);
    const float scale = std::min(width / kReferenceSize.x, height / kReferenceSize.y);
    // A screen reporting no size keeps the previous fit and avoids dividing by zero.
    if (scale <= 0) {
        return;
    }
    View& canvas = view();
    canvas.anchorMin = canvas.anchorMax = canvas.pivot = {0.5f, 0.5f};
    canvas.localPosition = {0, 0, 0};
    canvas.size = {width / scale, height / scale};
    canvas.localScale = {scale, scale, 1};
}

void CenterColumn::Fit() {
    View& column = view();
    const float available = column.parent() ? LocalExtent(*column.parent()).x : maxWidth;
    column.anchorMin = {0.5f, 0};
    column.anchorMax = {0.5f, 1};
    // On that 3072-unit canvas a full-width parent gives a 1400-unit column.
    column.size = {std::min(available, maxWidth), 0};
}

}  // namespace topten
