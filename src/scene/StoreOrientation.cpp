// StoreOrientation: the card's scale and place in its column.
#include "scene/StoreOrientation.h"

#include <algorithm>

#include "platform/View.h"
#include "scene/CanvasScaler.h"

namespace topten {

namespace {

constexpr float kMargin = 20;
// Larger, the card would crowd the width it stands in on a square-ish tablet.
constexpr float kLargestScale = 1.6f;

}  // namespace

void StoreOrientation::Fit() {
    if (!card || !card->parent() || !column || cardSize.y <= 0) {
        return;
    }
    if (!columnWidth_) {
        columnWidth_ = column->maxWidth;
    }
    const Vec2 screen = LocalExtent(view());
    const bool landscape = screen.x > screen.y && screen.y > 0;
    column->maxWidth = landscape ? screen.x : *columnWidth_;
    column->Fit();
    // The column spans the screen's height moved down by half the bar, so its top is measured.
    const Vec2 columnExtent = LocalExtent(*card->parent());
    const float columnTop = (screen.y - columnExtent.y) / 2 - card->parent()->localPosition.y;
    const float room = screen.y - topBarHeight;
    float scale = 1;
    if (landscape && room > 0) {
        scale = std::clamp(std::min((room - 2 * kMargin) / cardSize.y,
                                    (columnExtent.x - 2 * kMargin) / cardSize.x),
                           1.0f, kLargestScale);
    }
    card->localScale = {scale, scale, 1};
    // Centred in the room below the bar, never lower than its portrait place.
    const float builtTop = columnTop + fromTop;
    const float top =
        std::min(builtTop, topBarHeight + std::max(kMargin, (room - cardSize.y * scale) / 2));
    card->localPosition = {0, -((scale > 1 ? top : builtTop) - columnTop), 0};
}

}  // namespace topten
