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

}  // namespace topten
