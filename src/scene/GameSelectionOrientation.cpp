// GameSelectionOrientation: the column's width, the packs' anchors and their scale.
#include "scene/GameSelectionOrientation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/CanvasScaler.h"
#include "scene/FingertipHitAreas.h"

namespace topten {

namespace {

constexpr int kPortraitColumns = 4, kLandscapeColumns = 5;
// Wide enough for five packs a row at a fingertip's size, narrow enough to read as one card.
constexpr float kLandscapeWidth = 2 * CanvasScaler::kReferenceSize.x;
constexpr float kCellFill = 0.82f;  // of a landscape cell's shorter side, the rest a gap
constexpr float kArrowGap = 20;     // between an arrow's hit area and the card

// The width of the view's hit area in its own units.
float HitWidth(const View& view) {
    return LocalExtent(view).x + (view.button ? 2 * view.button->hitPadding.x : 0);
}

}  // namespace

float GameSelectionOrientation::ArrowScale() const {
    const View* controls = prevPage->parent();
    const float units = LocalExtent(*controls).x;
    const float pixels = ScreenRect(*controls).width;
    const float hit = HitWidth(*prevPage);
    if (units <= 0 || pixels <= 0 || hit <= 0) {
        return 1;
    }
    return std::max(1.0f, FingertipPixels(engine().device()) / (hit * pixels / units));
}

// Beside the card, on its middle, upright back under it.
void GameSelectionOrientation::PlaceArrows(bool landscape, float scale) {
    View& controls = *prevPage->parent();
    if (!prevRest_) {
        prevRest_ = ArrowRest{prevPage->anchorMin, prevPage->localPosition};
        nextRest_ = ArrowRest{nextPage->anchorMin, nextPage->localPosition};
    }
    const Rect band = ScreenRect(*pagesView);
    const Rect around = ScreenRect(controls);
    const float units = LocalExtent(controls).x;
    if (!landscape || band.width <= 0 || around.width <= 0 || units <= 0) {
        for (auto [arrow, rest] : {std::pair{prevPage, *prevRest_}, {nextPage, *nextRest_}}) {
            arrow->anchorMin = arrow->anchorMax = rest.anchor;
            arrow->localPosition = rest.localPosition;
            arrow->localScale = {1, 1, 1};
        }
        return;
    }
    const float perUnit = around.width / units;
    // Offsets from the controls' centre, in their units, y up.
    const float middleY = ((around.y + around.height / 2) - (band.y + band.height / 2)) / perUnit;
    const float fromCentre = LocalExtent(*card).x / 2 + kArrowGap + HitWidth(*prevPage) * scale / 2;
    const float centreX = ((band.x + band.width / 2) - (around.x + around.width / 2)) / perUnit;
    for (auto [arrow, side] : {std::pair{prevPage, -1.0f}, {nextPage, 1.0f}}) {
        arrow->anchorMin = arrow->anchorMax = {0.5f, 0.5f};
        arrow->localPosition = {centreX + side * fromCentre, middleY, 0};
        arrow->localScale = {scale, scale, 1};
    }
}

void GameSelectionOrientation::Fit() {
    if (!column || packSize <= 0) {
        return;
    }
    if (!columnWidth_) {
        columnWidth_ = column->maxWidth;
    }
    const Vec2 extent = LocalExtent(view());
    const bool landscape = extent.x > extent.y && extent.y > 0;
    const bool arrows = prevPage && nextPage && prevPage->parent() && pagesView && card;
    const float arrowScale = arrows && landscape ? ArrowScale() : 1;
    // Room for an arrow beside the card on each side, where the card would reach the edges.
    const float arrowRoom =
        arrows && landscape ? 2 * (HitWidth(*prevPage) * arrowScale + kArrowGap) : 0;
    column->maxWidth = landscape ? std::min(extent.x - arrowRoom, kLandscapeWidth) : *columnWidth_;
    column->Fit();
    if (arrows) {
        PlaceArrows(landscape, arrowScale);
    }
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
