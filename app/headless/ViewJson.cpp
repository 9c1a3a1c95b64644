// ViewJson: path lookup and the view objects.
#include "ViewJson.h"

#include "NumberText.h"
#include "platform/View.h"

namespace topten {

namespace {

// A float as the double with the same shortest decimal form (0.6f gives 0.6, not
// 0.6000000238418579).
double Tidy(float value) {
    return ParseNumber(ShortestText(value)).value_or(value);
}

// Every member but the children.
Answer ViewFields(const View& view) {
    Answer object = Answer::object();
    object["name"] = view.name;
    object["active"] = view.activeSelf();
    object["shown"] = view.activeInHierarchy();
    if (view.text) {
        object["text"] = view.text->text;
    }
    if (view.button) {
        object["interactable"] = view.button->interactable;
    }
    object["x"] = Tidy(view.localPosition.x);
    object["y"] = Tidy(view.localPosition.y);
    object["scale"] = {Tidy(view.localScale.x), Tidy(view.localScale.y), Tidy(view.localScale.z)};
    object["alpha"] = Tidy(view.alpha);
    // Beyond the documented members: where the view is on the screen (pixels, origin top-left),
    // for scripts that aim a swipe or read a screenshot.
    const Rect rect = ScreenRect(view);
    object["rect"] = {Tidy(rect.x), Tidy(rect.y), Tidy(rect.width), Tidy(rect.height)};
    if (view.button) {
        const Rect hit = HitRect(view);
        object["hitRect"] = {Tidy(hit.x), Tidy(hit.y), Tidy(hit.width), Tidy(hit.height)};
    }
    return object;
}

}  // namespace

View* FindPath(View& root, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    View* view = &root;
    for (const std::string& name : SplitAt(path, '/')) {
        view = name.empty() ? nullptr : view->Find(name);
        if (!view) {
            return nullptr;
        }
    }
    return view;
}

std::string PathOf(const View& view) {
    std::string path;
    for (const View* v = &view; v && v->parent(); v = v->parent()) {
        path = path.empty() ? v->name : v->name + "/" + path;
    }
    return path;
}

Answer ViewObject(const View& view) {
    Answer object = ViewFields(view);
    Answer children = Answer::array();
    for (const View* child : view.Children()) {
        children.push_back(child->name);
    }
    object["children"] = std::move(children);
    return object;
}

Answer TreeObject(const View& view) {
    Answer object = ViewFields(view);
    Answer children = Answer::array();
    for (const View* child : view.Children()) {
        children.push_back(TreeObject(*child));
    }
    object["children"] = std::move(children);
    return object;
}

}  // namespace topten
