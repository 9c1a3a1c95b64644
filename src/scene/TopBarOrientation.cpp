// TopBarOrientation: the strip's scale and the menus' top edge.
#include "scene/TopBarOrientation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/CanvasScaler.h"
#include "scene/TopBarLayout.h"

namespace topten {

namespace {

// Enlarges strips on a screen wider than it is tall and puts them back to scale 1 otherwise. Both
// behaviours take their factor from LandscapeTopBarScale; TopBarOrientation also corrects the
// bar's width and moves the menus' top edge.
constexpr float kLandscapeBarDp = 48;

}  // namespace

float LandscapeTopBarScale(const Device& device) {
    const Vec2 reference = CanvasScaler::kReferenceSize;
    const float pixelsPerUnit = std::min(static_cast<float>(device.screenWidth) / reference.x,
                                         static_cast<float>(device.screenHeight) / reference.y);
    // A screen without a size would otherwise lead to a division by zero below.
    if (pixelsPerUnit <= 0) {
        return 1;
    }
    return std::max(1.0f, kLandscapeBarDp * device.density / (kTopBarHeight * pixelsPerUnit));
}

void LandscapeStrip::Update() {
    const View* parent = view().parent();
    const Vec2 extent = parent ? LocalExtent(*parent) : Vec2{};
    const bool landscape = extent.x > extent.y && extent.y > 0;
    const float scale = landscape ? LandscapeTopBarScale(engine().device()) : 1;
    view().localScale = {scale, scale, 1};
}

void TopBarOrientation::Fit() {
    if (!bar) {
        return;
    }
    const Vec2 extent = LocalExtent(view());
    const bool landscape = extent.x > extent.y && extent.y > 0;
    const float scale = landscape ? LandscapeTopBarScale(engine().device()) : 1;
    // The strip spans the width at any scale.
    bar->localScale = {scale, scale, 1};
    // The width is relative to the parent's: with an extent of 2000 and a scale of 1.6 this is
    // -750, so 1250 units are drawn 2000 wide.
    bar->size.x = extent.x * (1 / scale - 1);
    const float below = kTopBarHeight * (scale - 1);
    for (View* menu : menus) {
        // Shrinking by the added height and moving the centre down by half of it lowers the top
        // edge and leaves the bottom in place.
        menu->size.y = -below;
        menu->localPosition.y = -below / 2;
    }
}

}  // namespace topten
