// HomeOrientation: the column's width and the two areas' places.
#include "scene/HomeOrientation.h"

#include <algorithm>

#include "platform/View.h"
#include "scene/CanvasScaler.h"
#include "scene/LandscapeAreas.h"
#include "scene/TopBarLayout.h"

namespace topten {

namespace {

// What each area holds, from its top (the reference screen's centre line is at 960): the title
// down to the logo's stars, and the play button down to the collect-coins button.
constexpr float kBrandTop = 200, kBrandBottom = 960;
constexpr float kButtonsTop = 1160, kButtonsBottom = 1570;
constexpr float kMargin = 30;
// Larger, the buttons would outgrow the thumb they are for.
constexpr float kLargestScale = 1.6f;

}  // namespace

void HomeOrientation::Fit() {
    if (!brandArea || !buttonsArea || !column) {
        return;
    }
    if (!columnWidth_) {
        columnWidth_ = column->maxWidth;
    }
    const Vec2 extent = LocalExtent(view());
    if (extent.x <= extent.y || extent.y <= 0) {
        column->maxWidth = *columnWidth_;
        StretchArea(*brandArea);
        StretchArea(*buttonsArea);
        return;
    }
    // The column spans the screen, so taps reach both halves.
    column->maxWidth = extent.x;
    column->Fit();
    const float half = extent.x / 2;
    const float roomHeight = extent.y - kTopBarHeight - kMargin;
    auto fitted = [&](float bandTop, float bandBottom) {
        return std::min({(half - 2 * kMargin) / CanvasScaler::kReferenceSize.x,
                         roomHeight / (bandBottom - bandTop), kLargestScale});
    };
    PlaceAreaBand(*brandArea, fitted(kBrandTop, kBrandBottom), kBrandTop, kBrandBottom, -half / 2,
                  kTopBarHeight, roomHeight);
    PlaceAreaBand(*buttonsArea, fitted(kButtonsTop, kButtonsBottom), kButtonsTop, kButtonsBottom,
                  half / 2, kTopBarHeight, roomHeight);
}

}  // namespace topten
