// FocusRingLayout: two frames of four edges each; the ring places them.
#include "scene/FocusRingLayout.h"

#include <string>

#include "scene/SceneLook.h"
#include "screens/FocusRing.h"

namespace topten {

namespace {

View& AddFrame(View& layer, const char* name, Color color) {
    View& frame = AddStretched(layer, name);
    for (const char* edge : {"top", "bottom", "left", "right"}) {
        Paint(frame.AddChild(std::string(name) + "_" + edge), color);
    }
    frame.SetActive(false);
    return frame;
}

}  // namespace

FocusRing& BuildFocusRing(View& layer) {
    // The whole screen, unscaled: the ring is placed in screen pixels.
    layer.anchorMin = {0, 0};
    layer.anchorMax = {1, 1};
    layer.size = {0, 0};
    FocusRing& ring = layer.AddBehaviour<FocusRing>();
    ring.outer = &AddFrame(layer, "focusOuter", look::kInk);
    ring.inner = &AddFrame(layer, "focusInner", look::kCoin);
    return ring;
}

}  // namespace topten
