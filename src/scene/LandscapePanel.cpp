// LandscapePanel: the panel's scale from its parent's extent.
#include "scene/LandscapePanel.h"

#include <algorithm>

#include "platform/View.h"

namespace topten {

void LandscapePanel::Update() {
    View& panel = view();
    if (!panel.parent() || panel.size.x <= 0 || panel.size.y <= 0) {
        return;
    }
    const Vec2 room = LocalExtent(*panel.parent());
    float scale = 1;
    if (room.x > room.y) {
        scale = std::max(1.0f, std::min((room.y - 2 * margin) / panel.size.y,
                                        (room.x - 2 * margin) / panel.size.x));
    }
    panel.localScale = {scale, scale, 1};
}

}  // namespace topten
