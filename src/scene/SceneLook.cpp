// SceneLook: builders of the scene's views and the buttons' pressed and disabled looks.
#include "scene/SceneLook.h"

#include <algorithm>
#include <utility>

#include "scene/CanvasScaler.h"
#include "scene/LandscapePanel.h"

namespace topten {

namespace {

constexpr float kPressedShade = 0.82f;
constexpr float kDisabledAlpha = 0.9f;  // faded, but still readable
// Far beyond any screen, so a modal shade also covers what lies outside the safe area.
constexpr float kBeyondScreen = 6000;

}  // namespace

// A tie goes to white. On a white face white scores 1, the lowest ratio, so ink is returned.
Color look::ReadableOn(Color face) {
    return ContrastRatio(face, kWhite) >= ContrastRatio(face, kInk) ? kWhite : kInk;
}

// Call it after Paint, whose colour it hands to the face, and before adding other children, which
// must draw above the face. The face is 8 units smaller on each axis, leaving a 4-unit ring; a
// radius of 24 becomes 20 inside, so both curves stay parallel.
void AddEdge(View& control, float cornerRadius, Color edge) {
    constexpr float kEdgeWidth = 4;
    View& face = AddStretched(control, "face", {2 * kEdgeWidth, 2 * kEdgeWidth});
    Paint(face, control.image->color, std::max(0.0f, cornerRadius - kEdgeWidth));
    control.image->color = edge;
}

// Run it once sizes are set, since the padding comes from the current extent. A 170 x 90 switch
// gets 0 across and (144 - 90) / 2 = 27 up and down.
void GrowHitAreas(View& root) {
    for (View* child : root.Children()) {
        GrowHitAreas(*child);
    }
    // Padding on either axis counts as the button's own, so a second run leaves grown buttons
    // alone.
    if (!root.button || root.button->hitPadding.x > 0 || root.button->hitPadding.y > 0) {
        return;
    }
    const Vec2 extent = LocalExtent(root);
    root.button->hitPadding = {std::max(0.0f, (look::kTargetSize - extent.x) / 2),
                               std::max(0.0f, (look::kTargetSize - extent.y) / 2)};
}

// The pressed_ test keeps a second press, before any release, from saving the darkened colour as
// the normal one.
void PressFeedback::OnPointerDown() {
    if (view().image && view().button && view().button->interactable && !pressed_) {
        pressed_ = true;
        const auto darken = [](Color& color) {
            color = {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade,
                     color.a};
        };
        normal_ = view().image->color;
        darken(view().image->color);
        // Null for a button without AddEdge. With an edge, the view's own image is just the ring,
        // so the face has to be darkened as well.
        face_ = view().FindChild("face");
        if (face_ && face_->image) {
            normalFace_ = face_->image->color;
            darken(face_->image->color);
        }
    }
}

// Does not ask whether the button is still interactable, so one disabled during the press still
// gets its colours back.
void PressFeedback::OnPointerUp() {
    if (pressed_ && view().image) {
        view().image->color = normal_;
        if (face_ && face_->image) {
            face_->image->color = normalFace_;
        }
    }
    pressed_ = false;
}

// Writes alpha on every call, so a fade set elsewhere on this same view does not last.
void PressFeedback::Update() {
    const bool enabled = !view().button || view().button->interactable;
    view().alpha = enabled ? 1 : kDisabledAlpha;
}

// With y up, the offset is negated: the settings row of index 2 has fromTop 190 + 2 * 150 = 490
// and its top edge at -490.
View& AddTopAnchored(View& parent, std::string name, float fromTop, Vec2 size) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = view.anchorMax = {0.5f, 1};
    view.pivot = {0.5f, 1};
    view.localPosition = {0, -fromTop, 0};
    view.size = size;
    return view;
}

View& AddBottomAnchored(View& parent, std::string name, float fromBottom, Vec2 size) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = view.anchorMax = {0.5f, 0};
    view.pivot = {0.5f, 0};
    view.localPosition = {0, fromBottom, 0};
    view.size = size;
    return view;
}

View& AddAt(View& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = view.anchorMax = anchor;
    view.localPosition = {at.x, at.y, 0};
    view.size = size;
    return view;
}

// With the anchors on opposite corners, size is the difference from the parent's size. The inset
// is therefore the total per axis, half of it at each side, and a negative one reaches beyond the
// parent.
View& AddStretched(View& parent, std::string name, Vec2 inset) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.size = {-inset.x, -inset.y};
    return view;
}

// With top 200 and bottom 0 the band is 200 shorter than its parent and its centre moves down 100,
// which keeps the lower edges together.
View& AddBand(View& parent, std::string name, float top, float bottom) {
    View& view = AddStretched(parent, std::move(name));
    view.size = {0, -(top + bottom)};
    view.localPosition = {0, (bottom - top) / 2, 0};
    return view;
}

// Replaces any image the view had, so changes to single image fields belong after this call.
void Paint(View& view, Color color, float cornerRadius, bool takesHits) {
    view.image.emplace();
    view.image->color = color;
    view.image->cornerRadius = cornerRadius;
    view.image->raycastTarget = takesHits;
}

TextLabel& Write(View& view, std::string text, const char* font, int fontSize, Color color,
                 TextLabel::Align align) {
    view.text.emplace();
    view.text->text = std::move(text);
    view.text->font = font;
    view.text->fontSize = fontSize;
    view.text->color = color;
    view.text->align = align;
    return *view.text;
}

// Size and corner radius are left to the caller. The caption is the first child, which
// AddChoiceButton relies on through ChildAt(0), and its colour is chosen once, from the colour
// given here.
View& AddButton(View& parent, std::string name, Color color, std::string caption,
                std::string captionName, std::function<void()> onClick) {
    View& button = parent.AddChild(std::move(name));
    Paint(button, color, 0, true);
    button.button.emplace();
    button.button->onClick = std::move(onClick);
    button.AddBehaviour<PressFeedback>();
    Write(AddStretched(button, std::move(captionName)), std::move(caption), look::kBold, 48,
          look::ReadableOn(color))
        .margin = look::kCaptionMargin;
    return button;
}

// Needs a label stretched across its parent. In a row 780 wide, 130 left and 170 right give a
// width of 480 and a shift of -20, so the label runs from 130 to 610.
void KeepLabelBetween(View& label, float left, float right) {
    label.size.x = -(left + right);
    label.localPosition.x = (left - right) / 2;
}

View& AddIcon(View& parent, std::string name, Icon::Shape shape, Color color, float size) {
    View& icon = parent.AddChild(std::move(name));
    icon.size = {size, size};
    icon.icon.emplace();
    icon.icon->shape = shape;
    icon.icon->color = color;
    return icon;
}

View& AddIconButton(View& parent, std::string name, Icon::Shape shape, Color color, float diameter,
                    std::function<void()> onClick) {
    // The name is copied, not moved, because the icon's name is built from it below.
    View& button = parent.AddChild(name);
    button.size = {diameter, diameter};
    Paint(button, color, diameter / 2, true);
    button.button.emplace();
    button.button->onClick = std::move(onClick);
    button.AddBehaviour<PressFeedback>();
    // At 0.56 of the diameter the symbol's corners reach about 0.79 of the radius, inside the
    // circle.
    AddIcon(button, name + "Icon", shape, look::ReadableOn(color), diameter * 0.56f);
    return button;
}

View& AddModalShade(View& parent, std::string name) {
    View& shade = AddStretched(parent, std::move(name), {-kBeyondScreen, -kBeyondScreen});
    Paint(shade, look::kShade, 0, true);
    return shade;
}

View& AddOverlayColumn(View& screenView, float topBarHeight) {
    // The negative bottom carries the shade 6000 units below the parent, while the column ends at
    // the parent's edge.
    View& shade = AddBand(screenView, "shade", topBarHeight, -6000);
    Paint(shade, look::kShade, 0, true);
    View& column = AddBand(screenView, "column", topBarHeight, 0);
    column.AddBehaviour<CenterColumn>().Fit();
    return column;
}

View& AddModalPanel(View& parent, std::string name, Vec2 panelSize) {
    View& shade = AddModalShade(parent, std::move(name));
    // The shade is what gets switched on to show the pop-up; callers reach it as the parent of the
    // returned panel.
    shade.SetActive(false);
    View& panel = shade.AddChild("panel");
    panel.size = panelSize;
    Paint(panel, look::kPanel, look::kCardRadius, true);
    panel.AddBehaviour<LandscapePanel>();
    return panel;
}

View& AddPanelButton(View& parent, std::string name, Color color, std::string caption, float x,
                     float fromBottom, Vec2 size, std::function<void()> onClick) {
    // Built before the call because name is moved from among its arguments, whose evaluation order
    // is not fixed.
    std::string captionName = name + "Text";
    View& button = AddButton(parent, std::move(name), color, std::move(caption),
                             std::move(captionName), std::move(onClick));
    button.anchorMin = button.anchorMax = {0.5f, 0};
    button.pivot = {0.5f, 0};
    button.localPosition = {x, fromBottom, 0};
    button.size = size;
    button.image->cornerRadius = size.y / 2;
    return button;
}

}  // namespace topten
