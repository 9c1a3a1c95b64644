// LevelListOrientation: the list's place and the rows' anchors.
#include "scene/LevelListOrientation.h"

#include <algorithm>
#include <cstddef>

#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/TopBarOrientation.h"

namespace topten {

namespace {

// The landscape list at scale 1: two portrait-wide rows side by side, five rows high.
constexpr float kRowWidth = 1040, kRowPitch = 156, kColumnGap = 40, kMargin = 30;
constexpr int kPerColumn = 5;
constexpr float kHeadingGap = 16;     // between the last heading and the landscape list
constexpr float kHeadingSpacing = 4;  // between grown headings, so they never touch

}  // namespace

float LevelListOrientation::PlaceHeadings(float scale) {
    if (builtHeadingY_.size() != headings.size()) {
        builtHeadingY_.clear();
        for (const View* heading : headings) {
            builtHeadingY_.push_back(heading->localPosition.y);
        }
    }
    float bottom = 0;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        View& heading = *headings[i];
        // Upright as built; grown, each stands right under the grown one before.
        const float top = scale == 1 || i == 0 ? -builtHeadingY_[i] : bottom + kHeadingSpacing;
        heading.localPosition.y = -top;
        heading.localScale = {scale, scale, 1};
        bottom = top + heading.size.y * scale;
    }
    return bottom;
}

void LevelListOrientation::Fit() {
    View& list = view();
    const Vec2 extent = list.parent() ? LocalExtent(*list.parent()) : Vec2{0, 0};
    const bool landscape = extent.x > extent.y && extent.y > 0;
    const auto count = static_cast<float>(rows.size());
    const int perColumn = landscape ? kPerColumn : static_cast<int>(rows.size());
    const float headingsEnd =
        PlaceHeadings(landscape ? LandscapeTopBarScale(engine().device()) : 1);
    if (landscape) {
        const float top = std::max(bandTop, headingsEnd + kHeadingGap);
        const Vec2 size{2 * kRowWidth + kColumnGap, kPerColumn * kRowPitch};
        const float bandHeight = extent.y - top - bandBottom;
        const float scale =
            std::max(0.1f, std::min((extent.x - 2 * kMargin) / size.x, bandHeight / size.y));
        list.anchorMin = list.anchorMax = {0.5f, 0.5f};
        // Rows taller than their pitch fill what the width leaves of the band's height.
        list.size = {size.x, std::max(size.y, bandHeight / scale)};
        list.localScale = {scale, scale, 1};
        list.localPosition = {0, (bandBottom - top) / 2, 0};
    } else {
        list.anchorMin = {0.5f, 0};
        list.anchorMax = {0.5f, 1};
        list.size = {column ? LocalExtent(*column).x : extent.x, -(bandTop + bandBottom)};
        list.localScale = {1, 1, 1};
        list.localPosition = {0, (bandBottom - bandTop) / 2, 0};
    }
    const float columns = landscape ? 2 : 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto column = static_cast<float>(index / perColumn);
        const auto place = static_cast<float>(index % perColumn);
        const float share = landscape ? static_cast<float>(kPerColumn) : count;
        View& row = *rows[i];
        row.anchorMin = {column / columns, 1 - (place + 1) / share};
        row.anchorMax = {(column + 1) / columns, 1 - place / share};
    }
}

}  // namespace topten
