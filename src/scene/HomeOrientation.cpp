// HomeOrientation: the column's width and the two areas' places.
#include "scene/HomeOrientation.h"

#include <algorithm>
#include <array>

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

// The free lengths above, between and below the areas after a taller screen's `extra` length
// has gone to the shortest of them first, raising them to one level: no band stays far wider
// than the others, and a screen a little taller than the reference looks as it does.
std::array<float, 3> Levelled(std::array<float, 3> gaps, float extra) {
    std::array<float, 3> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    float level = 0, sum = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        sum += sorted[k];
        level = (extra + sum) / static_cast<float>(k + 1);
        if (k + 1 == sorted.size() || level <= sorted[k + 1]) {
            break;
        }
    }
    for (float& gap : gaps) {
        gap = std::max(gap, level);
    }
    return gaps;
}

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
        const float extra = extent.y - CanvasScaler::kReferenceSize.y;
        if (extra <= 0) {
            StretchArea(*brandArea);
            StretchArea(*buttonsArea);
            return;
        }
        const std::array<float, 3> gaps =
            Levelled({kBrandTop - kTopBarHeight, kButtonsTop - kBrandBottom,
                      CanvasScaler::kReferenceSize.y - kButtonsBottom},
                     extra);
        const float brandTop = kTopBarHeight + gaps[0];
        const float buttonsTop = brandTop + (kBrandBottom - kBrandTop) + gaps[1];
        PlaceAreaBand(*brandArea, 1, kBrandTop, kBrandBottom, 0, brandTop,
                      kBrandBottom - kBrandTop);
        PlaceAreaBand(*buttonsArea, 1, kButtonsTop, kButtonsBottom, 0, buttonsTop,
                      kButtonsBottom - kButtonsTop);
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
