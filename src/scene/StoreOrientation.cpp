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
    const Vec2 room = LocalExtent(*card->parent());
    float scale = 1;
    if (landscape && room.y > 0) {
        scale = std::clamp(
            std::min((room.y - 2 * kMargin) / cardSize.y, (room.x - 2 * kMargin) / cardSize.x),
            1.0f, kLargestScale);
    }
    card->localScale = {scale, scale, 1};
    // The card keeps its portrait gap below the top bar unless the height needs it.
    const float top = std::min(fromTop, std::max(kMargin, (room.y - cardSize.y * scale) / 2));
    card->localPosition = {0, scale > 1 ? -top : -fromTop, 0};
}

}  // namespace topten
