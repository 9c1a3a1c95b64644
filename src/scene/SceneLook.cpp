// SceneLook: builders of the scene's views.
#include "scene/SceneLook.h"

#include <utility>

namespace topten {

View& AddTopAnchored(View& parent, std::string name, float fromTop, Vec2 size) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = view.anchorMax = {0.5f, 1};
    view.pivot = {0.5f, 1};
    view.localPosition = {0, -fromTop, 0};
    view.size = size;
    return view;
}

View& AddStretched(View& parent, std::string name, Vec2 inset) {
    View& view = parent.AddChild(std::move(name));
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.size = {-inset.x, -inset.y};
    return view;
}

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

View& AddButton(View& parent, std::string name, Color color, std::string caption,
                std::string captionName, std::function<void()> onClick) {
    View& button = parent.AddChild(std::move(name));
    Paint(button, color, 0, true);
    button.button.emplace();
    button.button->onClick = std::move(onClick);
    Write(AddStretched(button, std::move(captionName)), std::move(caption), look::kBold, 48,
          look::kWhite);
    return button;
}

View& AddModalPanel(View& parent, std::string name, Vec2 panelSize) {
    View& shade = AddStretched(parent, std::move(name));
    Paint(shade, look::kShade, 0, true);
    shade.SetActive(false);
    View& panel = shade.AddChild("panel");
    panel.size = panelSize;
    Paint(panel, look::kPanel, 40, true);
    return panel;
}

View& AddPanelButton(View& parent, std::string name, Color color, std::string caption, float x,
                     float fromBottom, Vec2 size, std::function<void()> onClick) {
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
