// LandscapeAreas: anchors, size, scale and place of an area.
#include "scene/LandscapeAreas.h"

#include "scene/CanvasScaler.h"

namespace topten {

// Both functions set the same six layout fields, so an area can switch between them in either
// order with nothing left over.
void StretchArea(View& area) {
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.pivot = {0.5f, 0.5f};
    area.size = {0, 0};
    area.localPosition = {0, 0, 0};
    area.localScale = {1, 1, 1};
}

void PlaceAreaBand(View& area, float scale, float bandTop, float bandBottom, float x, float roomTop,
                   float roomHeight) {
    area.anchorMin = area.anchorMax = {0.5f, 1};
    area.pivot = {0.5f, 1};
    area.size = CanvasScaler::kReferenceSize;
    area.localScale = {scale, scale, 1};
    const float bandHeight = (bandBottom - bandTop) * scale;
    // Scale 1, band 200 to 960, room 900 high from 100: 100 + 70 - 200 = -30, so the area starts
    // above its parent and the band at 170.
    const float areaTop = roomTop + (roomHeight - bandHeight) / 2 - bandTop * scale;
    area.localPosition = {x, -areaTop, 0};
}

}  // namespace topten
