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
    Step reached{face, 0};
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

void AddMarks(const View& view, const View& face, std::vector<FaceMark>& marks) {
    if (view.text && !view.text->text.empty()) {
        marks.push_back({view.text->color, kWritingContrast});
    }
    if (view.icon) {
        marks.push_back({view.icon->color, kSymbolContrast});
    }
    for (const View* child : view.Children()) {
        if (!child->activeSelf() || child == &face) {
            continue;
        }
        // A smaller face on it carries its own writing.
        if (child->image && child->image->color.a > 0) {
            marks.push_back({child->image->color, kSymbolContrast});
        } else {
            AddMarks(*child, face, marks);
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
    const View* inner = button.FindChild("face");
    const View& face = inner && inner->activeSelf() && inner->image ? *inner : button;
    if (!face.image) {
        return std::nullopt;
    }
    std::vector<FaceMark> marks;
    AddMarks(button, face, marks);
    return HoveredLook{&face, HoverFace(face.image->color, marks)};
}

}  // namespace topten
