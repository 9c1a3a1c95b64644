// GameSelectionOrientation: the column's width, the packs' anchors and their scale.
#include "scene/GameSelectionOrientation.h"

#include <algorithm>
#include <cstddef>

#include "platform/View.h"
#include "scene/CanvasScaler.h"

namespace topten {

namespace {

constexpr int kPortraitColumns = 4, kLandscapeColumns = 5;
// Wide enough for five packs a row at a fingertip's size, narrow enough to read as one card.
constexpr float kLandscapeWidth = 2 * CanvasScaler::kReferenceSize.x;
constexpr float kCellFill = 0.82f;  // of a landscape cell's shorter side, the rest a gap

}  // namespace

void GameSelectionOrientation::Fit() {
    if (!column || packSize <= 0) {
        return;
    }
    if (!columnWidth_) {
        columnWidth_ = column->maxWidth;
    }
    const Vec2 extent = LocalExtent(view());
    const bool landscape = extent.x > extent.y && extent.y > 0;
    column->maxWidth = landscape ? std::min(extent.x, kLandscapeWidth) : *columnWidth_;
    column->Fit();
    for (View* group : packGroups) {
        const std::size_t packs = group->ChildCount();
        const int columns = landscape ? kLandscapeColumns : kPortraitColumns;
        const int rows = (static_cast<int>(packs) + columns - 1) / columns;
        if (rows == 0) {
            continue;
        }
        const Vec2 cells = LocalExtent(*group);
        const float cell =
            std::min(cells.x / static_cast<float>(columns), cells.y / static_cast<float>(rows));
        const float scale = landscape ? std::max(1.0f, cell * kCellFill / packSize) : 1;
        for (std::size_t k = 0; k < packs; ++k) {
            const int column = static_cast<int>(k) % columns, row = static_cast<int>(k) / columns;
            View& pack = group->ChildAt(k);
            pack.anchorMin =
                pack.anchorMax = {(static_cast<float>(column) + 0.5f) / static_cast<float>(columns),
                                  1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)};
            pack.localScale = {scale, scale, 1};
        }
    }
}

}  // namespace topten
