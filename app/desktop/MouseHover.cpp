// MouseHover: the input's hovered button, shown.
#include "MouseHover.h"

#include <functional>

#include "SceneRenderer.h"
#include "platform/Input.h"

namespace topten {

std::uint64_t MouseHover::Follow(const Input& input, SceneRenderer& scene) {
    const View* hovered = input.HoveredButton();
    cursor_.Follow(hovered != nullptr);
    scene.SetHovered(hovered);
    return std::hash<const View*>{}(hovered);
}

}  // namespace topten
