// LogoBadge: the emblem's parts in proportion to its diameter (380 units on the home screen).
#include "scene/LogoBadge.h"

#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr float kHomeDiameter = 380;
// The tile is square and full to its edges: task bars and launchers round or mask it themselves.
constexpr float kIconBadgeShare = 0.84f;

}  // namespace

View& AddLogoBadge(View& parent, std::string name, Vec2 anchor, Vec2 at, float diameter) {
    const float unit = diameter / kHomeDiameter;
    View& badge = AddAt(parent, name, anchor, at, {diameter, diameter});
    Paint(badge, look::kCoin, diameter / 2);
    View& inner = AddStretched(badge, name + "Face", {44 * unit, 44 * unit});
    Paint(inner, look::kAccent, 168 * unit);
    View& number = AddStretched(inner, name + "Text");
    TextLabel& label =
        Write(number, "", look::kDisplay, static_cast<int>(190 * unit), look::kWhite);
    label.bold = true;
    label.margin = 12 * unit;
    for (int i = 0; i < 3; ++i) {
        View& star = AddIcon(badge, name + "Star[" + std::to_string(i) + "]", Icon::Shape::Star,
                             look::kWhite, (i == 1 ? 84 : 64) * unit);
        star.anchorMin = star.anchorMax = {0.5f, 0};
        star.localPosition = {static_cast<float>(i - 1) * 96 * unit, (i == 1 ? 4.0f : 20.0f) * unit,
                              0};
    }
    return number;
}

void BuildAppIcon(View& root, float size) {
    View& tile = AddStretched(root, "appIcon");
    Paint(tile, look::kBackground);
    AddLogoBadge(tile, "appIconBadge", {0.5f, 0.5f}, {0, 0}, size * kIconBadgeShare).text->text =
        "10";
}

}  // namespace topten
