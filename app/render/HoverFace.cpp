// HoverFace: the face mixed a little at a time towards white, or black, until the step shows.
#include "HoverFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ColourMeasure.h"
#include "platform/View.h"

namespace topten {

namespace {

constexpr int kMixSteps = 64;

struct Step {
    Color color;
    float shown = 0;  // its lightness step from the face
};

Color Mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a};
}

// The face mixed towards `end` until the step shows kHoverStep, or as far as all on it keeps its
// contrast.
Step Towards(Color face, Color end, std::span<const FaceMark> marks) {
    std::vector<float> floors;
    for (const FaceMark& mark : marks) {
        floors.push_back(std::min(mark.leastContrast, ContrastRatio(face, mark.color)));
    }
    Step reached{face};
    for (int i = 1; i <= kMixSteps; ++i) {
        const Color mixed = Mix(face, end, static_cast<float>(i) / kMixSteps);
        for (std::size_t k = 0; k < marks.size(); ++k) {
            if (ContrastRatio(mixed, marks[k].color) < floors[k]) {
                return reached;
            }
        }
        reached = {mixed, std::abs(Lightness(mixed) - Lightness(face))};
        if (reached.shown >= kHoverStep) {
            break;
        }
    }
    return reached;
}

bool Shows(const View& view) {
    return view.activeSelf() && view.image && view.image->color.a > 0;
}

bool CoversParent(const View& view) {
    return view.anchorMin == Vec2{0, 0} && view.anchorMax == Vec2{1, 1};
}

// What is seen of a button's face: the last (topmost) shown image stretched over it - a light
// control's inner face inside its edge, a level's or pack's state colour - else its own image.
const View& FaceOf(const View& button) {
    const View* face = &button;
    for (const View* child : button.Children()) {
        if (Shows(*child) && CoversParent(*child)) {
            face = child;
        }
    }
    return *face;
}

// The writing, symbols and smaller faces standing on `face`, found below `view` of the control
// `root`.
void AddMarks(const View& view, const View& root, const View& face, std::vector<FaceMark>& marks) {
    if (view.text && !view.text->text.empty()) {
        marks.push_back({view.text->color, kWritingContrast});
    }
    if (view.icon) {
        marks.push_back({view.icon->color, kSymbolContrast});
    }
    for (const View* child : view.Children()) {
        if (!child->activeSelf()) {
            continue;
        }
        if (child == &face || !Shows(*child)) {
            AddMarks(*child, root, face, marks);
        } else if (&view != &root || !CoversParent(*child)) {
            // A smaller face on it carries its own writing. (Other layers over the whole control
            // lie under the face seen, or are a faint wash over it.)
            marks.push_back({child->image->color, kSymbolContrast});
        }
    }
}

}  // namespace

Color HoverFace(Color face, std::span<const FaceMark> marks) {
    const Step lighter = Towards(face, {1, 1, 1, 1}, marks);
    if (lighter.shown >= kHoverStep) {
        return lighter.color;
    }
    const Step darker = Towards(face, {0, 0, 0, 1}, marks);
    return darker.shown > lighter.shown ? darker.color : lighter.color;
}

std::optional<HoveredLook> HoveredFace(const View& button) {
    const View* face = &FaceOf(button);
    // A faint wash over its parent's face (the power-3 choice over an answer row) is seen as that
    // face: it is the one that changes, under the wash.
    const View* parent = face->parent();
    if (face->image && face->image->color.a < 1 && CoversParent(*face) && parent && parent->image &&
        parent->image->color.a >= 1) {
        face = parent;
    }
    if (!face->image) {
        return std::nullopt;
    }
    std::vector<FaceMark> marks;
    const View& root = face == button.parent() ? *face : button;
    AddMarks(root, root, *face, marks);
    return HoveredLook{face, HoverFace(face->image->color, marks)};
}

}  // namespace topten
