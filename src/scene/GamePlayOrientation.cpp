// GamePlayOrientation: fitting the two areas to the screen's extent.
#include "scene/GamePlayOrientation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/CanvasScaler.h"
#include "scene/GamePlayBottomArea.h"
#include "scene/LandscapeAreas.h"
#include "scene/TopBarLayout.h"
#include "scene/TopBarOrientation.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

constexpr Vec2 kReference = CanvasScaler::kReferenceSize;
// The parts of each area that hold something, from the area's top: the question panel to the
// last row, and the input line to the keyboard's foot.
constexpr float kQuestionBandTop = 150, kQuestionBandBottom = bottom::kTop + 10;
constexpr float kControlsBandTop = bottom::kTop, kControlsBandBottom = bottom::kScreenHeight;
constexpr float kMargin = 30;

}  // namespace

// The title grows with the strip (TopBarOrientation), about the screen's top.
void GamePlayOrientation::ScaleTitle(float scale) {
    if (title) {
        if (!titleRest_) {
            titleRest_ = title->localPosition;
        }
        title->localScale = {scale, scale, 1};
        title->localPosition = {titleRest_->x * scale, titleRest_->y * scale, 0};
    }
}

void GamePlayOrientation::OnDisable() {
    ScaleTitle(1);
    topBarButtonsAtFullSize_ = false;  // leaving the level puts them back at full size anyway
}

// On its side the level's buttons keep the other screens' size; upright, or turned back upright,
// the level's own smaller drawing in its own place, as showing the level sets them.
void GamePlayOrientation::SizeTopBarButtons(bool landscape) {
    ScreenManager* screens = ScreenManager::instance;
    if (!screens || !screens->backBtn || !screens->shopBtn) {
        return;
    }
    if (landscape) {
        screens->ResetTopBarButtons();
        topBarButtonsAtFullSize_ = true;
        return;
    }
    if (!topBarButtonsAtFullSize_) {
        return;
    }
    topBarButtonsAtFullSize_ = false;
    const float scale = screens->newScale;
    screens->backBtn->localPosition = {screens->newPosBackBtn.x, screens->newPosBackBtn.y, 0};
    screens->shopBtn->localPosition = {screens->newPosShopBtn.x, screens->newPosShopBtn.y, 0};
    for (View* button : {screens->backBtn, screens->shopBtn}) {
        button->localScale = {scale, scale, scale};
    }
}

void GamePlayOrientation::Update() {
    Fit();
    if (questionArea) {
        const Vec2 extent = LocalExtent(view());
        rowHitAreas_.Fit(*questionArea, extent.x > extent.y);
    }
}

void GamePlayOrientation::Fit() {
    if (!questionArea || !controlsArea) {
        return;
    }
    const Vec2 extent = LocalExtent(view());
    if (extent.x <= 0 || extent.y <= 0) {
        return;
    }
    SizeTopBarButtons(extent.x > extent.y);
    if (extent.x <= extent.y) {
        ScaleTitle(1);
        if (extent.y >= kReference.y) {
            StretchArea(*questionArea);
            StretchArea(*controlsArea);
            return;
        }
        // Below the top bar, which keeps its size.
        const float room = extent.y - kTopBarHeight;
        const float scale =
            std::min(room / (kReference.y - kTopBarHeight), extent.x / kReference.x);
        for (View* area : {questionArea, controlsArea}) {
            PlaceAreaBand(*area, scale, kTopBarHeight, kReference.y, 0, kTopBarHeight, room);
        }
        return;
    }
    const float barScale = LandscapeTopBarScale(engine().device());
    ScaleTitle(barScale);
    const float barHeight = kTopBarHeight * barScale;
    // The rows take the width their height lets them fill, at most half; the keyboard the rest.
    const float roomHeight = extent.y - barHeight - kMargin;
    const float questionScale = roomHeight / (kQuestionBandBottom - kQuestionBandTop);
    const float left = std::min(extent.x / 2, questionScale * kReference.x + 2 * kMargin);
    const float right = extent.x - left;
    auto fitted = [&](float width, float bandTop, float bandBottom) {
        return std::min((width - 2 * kMargin) / kReference.x, roomHeight / (bandBottom - bandTop));
    };
    PlaceAreaBand(*questionArea, fitted(left, kQuestionBandTop, kQuestionBandBottom),
                  kQuestionBandTop, kQuestionBandBottom, (left - extent.x) / 2, barHeight,
                  roomHeight);
    PlaceAreaBand(*controlsArea, fitted(right, kControlsBandTop, kControlsBandBottom),
                  kControlsBandTop, kControlsBandBottom, (extent.x - right) / 2, barHeight,
                  roomHeight);
}

}  // namespace topten
