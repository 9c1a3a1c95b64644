// ReadabilityAudit: the tree flattened into draw order, then each text, symbol and control
// judged against the layers around it.
#include "ReadabilityAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/TextMeasure.h"
#include "scene/SceneLook.h"

namespace topten::test {

namespace {

using look::ContrastRatio;

constexpr float kTextRatio = 4.5f, kLargeTextRatio = 3, kGraphicRatio = 3;
constexpr float kLargeDp = 24, kLargeBoldDp = 18.66f;
constexpr float kSmallestDp = 12, kBodyDp = 14;
constexpr float kTargetDp = 48, kKeyHeightDp = 44;
// The most keys a keyboard row holds: each key's hit area is at least its share of the
// keyboard's width (30 dp on a 360 dp wide phone), where 48 dp do not fit.
constexpr float kDenseRowKeys = 12;
// Text kept this far from the sides of the face of a control or tile it is written on.
constexpr float kTextMarginDp = 3;
// A layer at least this opaque hides what lies under it (a modal shade, a covering overlay).
constexpr float kCovering = 0.5f;

struct Layer {
    const View* view;
    Rect rect;
    Color color;  // with the alpha of the view and its parents
};

struct Item {
    const View* view;
    std::size_t layersBefore;  // the image layers drawn before it
    Color color;
};

struct DrawOrder {
    std::vector<Layer> images;
    std::vector<Item> texts, icons, controls;
};

void Flatten(const View& view, float alpha, DrawOrder& order) {
    if (!view.activeSelf()) {
        return;
    }
    alpha *= std::clamp(view.alpha, 0.0f, 1.0f);
    if (alpha > 0) {
        if (view.button) {
            order.controls.push_back({&view, order.images.size(), {}});
        }
        if (view.image) {
            Color color = view.image->color;
            color.a *= alpha;
            order.images.push_back({&view, FaceRect(view), color});
        }
        if (view.icon) {
            Color color = view.icon->color;
            color.a *= alpha;
            order.icons.push_back({&view, order.images.size(), color});
        }
        if (view.text) {
            Color color = view.text->color;
            color.a *= alpha;
            order.texts.push_back({&view, order.images.size(), color});
        }
    }
    for (View* child : view.Children()) {
        Flatten(*child, alpha, order);
    }
}

Color Over(Color below, Color above) {
    const float a = std::clamp(above.a, 0.0f, 1.0f);
    return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
            below.b + (above.b - below.b) * a, 1};
}

bool Contains(const Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

Vec2 Centre(const Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// What the first `count` layers show at `point`, over the renderer's black.
Color Behind(const DrawOrder& order, std::size_t count, Vec2 point) {
    Color color{0, 0, 0, 1};
    for (std::size_t i = 0; i < count && i < order.images.size(); ++i) {
        if (Contains(order.images[i].rect, point)) {
            color = Over(color, order.images[i].color);
        }
    }
    return color;
}

// The translucent layers drawn from `first` on over `point`; false when one of them hides it.
bool LaterLayers(const DrawOrder& order, std::size_t first, Vec2 point,
                 std::vector<Color>& layers) {
    for (std::size_t i = first; i < order.images.size(); ++i) {
        if (!Contains(order.images[i].rect, point)) {
            continue;
        }
        if (order.images[i].color.a >= kCovering) {
            return false;
        }
        layers.push_back(order.images[i].color);
    }
    return true;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

bool OnScreen(const View& view) {
    const Device& device = view.engine().device();
    const Vec2 centre = Centre(ScreenRect(view));
    return centre.x >= 0 && centre.y >= 0 && centre.x < static_cast<float>(device.screenWidth) &&
           centre.y < static_cast<float>(device.screenHeight);
}

// The ratio of an item's colour and what is behind it, as the player sees them; nullopt when a
// layer above hides it.
std::optional<float> SeenContrast(const DrawOrder& order, const Item& item, Vec2 point) {
    Color back = Behind(order, item.layersBefore, point);
    Color front = Over(back, item.color);
    std::vector<Color> above;
    if (!LaterLayers(order, item.layersBefore, point, above)) {
        return std::nullopt;
    }
    for (const Color& layer : above) {
        back = Over(back, layer);
        front = Over(front, layer);
    }
    return ContrastRatio(front, back);
}

// Screen pixels per unit of the view's own size.
float PixelScale(const View& view) {
    const float extent = LocalExtent(view).y;
    return extent > 0 ? ScreenRect(view).height / extent : 1;
}

bool IsBold(const TextLabel& label) {
    return label.bold || label.font.find("Bold") != std::string::npos;
}

void AuditText(const DrawOrder& order, const Item& item, float density,
               std::vector<Finding>& findings) {
    const TextLabel& label = *item.view->text;
    if (label.text.find_first_not_of(" \n\t|_") == std::string::npos || !OnScreen(*item.view)) {
        return;
    }
    const std::optional<float> ratio = SeenContrast(order, item, Centre(ScreenRect(*item.view)));
    if (!ratio) {
        return;
    }
    const float pixels = PixelScale(*item.view) / density;
    const float smallest =
        static_cast<float>(label.minFontSize > 0 ? label.minFontSize : label.fontSize) * pixels;
    const float nominal = static_cast<float>(label.fontSize) * pixels;
    const std::string what = " for \"" + label.text.substr(0, 40) + "\"";
    const bool large = smallest >= kLargeDp || (IsBold(label) && smallest >= kLargeBoldDp);
    const float need = large ? kLargeTextRatio : kTextRatio;
    if (*ratio < need) {
        findings.push_back(
            {item.view->Path(), "contrast " + Number(*ratio) + " < " + Number(need) + what});
    }
    if (smallest < kSmallestDp) {
        findings.push_back({item.view->Path(), "text " + Number(smallest) + " dp" + what});
    }
    const bool sentence = label.text.size() >= 16 && label.text.find(' ') != std::string::npos;
    if (sentence && nominal < kBodyDp) {
        findings.push_back({item.view->Path(), "body text " + Number(nominal) + " dp" + what});
    }
}

// The signs of a state, and any symbol on a control; stars, coins and gifts only decorate.
bool Informs(const View& icon) {
    using Shape = Icon::Shape;
    const Shape shape = icon.icon->shape;
    if (shape == Shape::Lock || shape == Shape::Tick || shape == Shape::Play) {
        return true;
    }
    for (const View* v = &icon; v; v = v->parent()) {
        if (v->button) {
            return true;
        }
    }
    return false;
}

void AuditIcon(const DrawOrder& order, const Item& item, std::vector<Finding>& findings) {
    if (!OnScreen(*item.view) || !Informs(*item.view)) {
        return;
    }
    const std::optional<float> ratio = SeenContrast(order, item, Centre(ScreenRect(*item.view)));
    if (ratio && *ratio < kGraphicRatio) {
        findings.push_back({item.view->Path(), "symbol contrast " + Number(*ratio)});
    }
}

bool Related(const View* a, const View* b) {
    for (const View* v = a; v; v = v->parent()) {
        if (v == b) {
            return true;
        }
    }
    for (const View* v = b; v; v = v->parent()) {
        if (v == a) {
            return true;
        }
    }
    return false;
}

// Whether the control, or a card or shade it sits on, is drawn over the point.
bool DrawnOver(const View& control, Vec2 point) {
    for (const View* v = &control; v; v = v->parent()) {
        if ((v == &control || (v->image && v->image->raycastTarget)) &&
            Contains(ScreenRect(*v), point)) {
            return true;
        }
    }
    return false;
}

// The width a key's keyboard stands in, in screen pixels: the screen's when the keyboard spans
// nearly all of it (upright, its edge strips count), its own beside the rows on a screen on its
// side.
float KeyboardWidth(const View& key) {
    const auto screen = static_cast<float>(key.engine().device().screenWidth);
    for (const View* v = key.parent(); v; v = v->parent()) {
        if (v->name.starts_with("keyboardList")) {
            const float own = ScreenRect(*v).width;
            return own > 0.9f * screen ? screen : own;
        }
    }
    return screen;
}

bool IsKey(const View& view) {
    return view.name.starts_with("key_") || view.name == "pageKey";
}

void AuditControl(View& root, const DrawOrder& order, const Item& item, float density,
                  std::vector<Finding>& findings, bool edges = true) {
    const View& view = *item.view;
    if (!view.button->interactable || !OnScreen(view)) {
        return;
    }
    const Rect rect = ScreenRect(view);
    const HitResult hit = HitTest(root, Centre(rect));
    if (hit.receiver != &view) {
        // Only a hit area beyond what is drawn may take another control's centre.
        if (hit.receiver && !Related(hit.receiver, &view) &&
            !DrawnOver(*hit.receiver, Centre(rect))) {
            findings.push_back({view.Path(), "centre taken by " + hit.receiver->Path()});
        }
        return;  // under a modal layer in this state
    }
    const Rect area = HitRect(view);
    const float width = area.width / density, height = area.height / density;
    const bool key = IsKey(view);
    const float keyWidthDp =
        std::min(kTargetDp, KeyboardWidth(view) / density / kDenseRowKeys) - 0.05f;
    if (width < (key ? keyWidthDp : kTargetDp) || height < (key ? kKeyHeightDp : kTargetDp)) {
        findings.push_back({view.Path(), "hit " + Number(width) + "x" + Number(height) + " dp"});
    }
    if (!edges || !view.image || view.image->color.a <= 0) {
        return;
    }
    // The face just inside each edge against what lies just outside it, at the best of the four
    // sides: one clear edge marks the control. (Its middle may carry other drawings.)
    const Color own = order.images[item.layersBefore].color;
    const float out = 3;
    const float midX = rect.x + rect.width / 2, midY = rect.y + rect.height / 2;
    const float left = rect.x, right = rect.x + rect.width;
    const float top = rect.y, bottom = rect.y + rect.height;
    float best = 0;
    for (auto [inside, outside] : {std::pair{Vec2{left + out, midY}, Vec2{left - out, midY}},
                                   std::pair{Vec2{right - out, midY}, Vec2{right + out, midY}},
                                   std::pair{Vec2{midX, top + out}, Vec2{midX, top - out}},
                                   std::pair{Vec2{midX, bottom - out}, Vec2{midX, bottom + out}}}) {
        const Color face = Over(Behind(order, item.layersBefore, inside), own);
        best = std::max(best, ContrastRatio(face, Behind(order, item.layersBefore, outside)));
    }
    if (best < kGraphicRatio) {
        findings.push_back({view.Path(), "edge contrast " + Number(best)});
    }
}

bool Shown(const View& view) {
    for (const View* v = &view; v; v = v->parent()) {
        if (!v->activeSelf() || v->alpha <= 0) {
            return false;
        }
    }
    return true;
}

// The face a view is written or drawn on: its nearest ancestor with a visible image.
const View* FaceUnder(const View& view) {
    for (const View* v = view.parent(); v; v = v->parent()) {
        if (v->image && v->image->color.a > 0) {
            return v;
        }
    }
    return nullptr;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Something a player sees on a face besides the face itself.
bool IsMark(const View& view) {
    return view.text || view.icon || view.flag || view.button;
}

void CollectMarks(const View& view, std::vector<const View*>& marks) {
    if (!view.activeSelf() || view.alpha <= 0) {
        return;
    }
    if (IsMark(view) || view.image) {
        marks.push_back(&view);
    }
    for (const View* child : view.Children()) {
        CollectMarks(*child, marks);
    }
}

float LongestWordWidth(const View& view, int pixelSize) {
    const TextLabel& label = *view.text;
    TextMeasure& measure = view.engine().textMeasure();
    if (label.singleLine) {
        return measure.Width(label.font, label.bold, pixelSize, label.text);
    }
    float widest = 0;
    std::size_t start = 0;
    while (start <= label.text.size()) {
        const std::size_t end = std::min(label.text.find_first_of(" \n", start), label.text.size());
        widest = std::max(widest,
                          measure.Width(label.font, label.bold, pixelSize,
                                        std::string_view(label.text).substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

// A small face of its own, such as a number's disc or a coin.
bool IsBadge(const View& face) {
    const Device& device = face.engine().device();
    return FaceRect(face).width * 3 <
           static_cast<float>(std::min(device.screenWidth, device.screenHeight));
}

void AuditRoom(const View& view, const std::vector<const View*>& marks, float density,
               std::vector<Finding>& findings) {
    const TextLabel& label = *view.text;
    const std::string what = " for \"" + label.text.substr(0, 40) + "\"";
    const Rect rect = TextRect(view);
    // A letter tile the layout packs closely insets its own face and sizes it to its glyph.
    if (view.image && (view.image->inset.x > 0 || view.image->inset.y > 0)) {
        return;
    }
    const View* face = view.image ? &view : FaceUnder(view);
    if (face) {
        const Rect faceRect = FaceRect(*face);
        const float margin =
            std::min(rect.x - faceRect.x, faceRect.x + faceRect.width - rect.x - rect.width);
        if (!Inside(rect, faceRect, 1)) {
            findings.push_back({view.Path(), "text room beyond its face" + what});
        } else if ((face == &view || face->button || IsBadge(*face)) &&
                   margin < kTextMarginDp * density - 1) {
            findings.push_back({view.Path(), "text room " + Number(margin / density) +
                                                 " dp from its face's side" + what});
        }
    }
    for (const View* other : marks) {
        if (other == &view || Related(other, &view) || FaceUnder(*other) != face) {
            continue;
        }
        const Rect otherRect = other->image ? FaceRect(*other) : ScreenRect(*other);
        const bool plain = !other->text && !other->icon && !other->flag;
        if (plain && Contains(otherRect, Centre(rect))) {
            continue;  // a face or a whole-row control behind the label
        }
        if (OverlapArea(rect, otherRect) > density * density) {
            findings.push_back({view.Path(), "text room overlaps " + other->Path() + what});
        }
    }
    const int floor = label.minFontSize > 0 ? label.minFontSize : label.fontSize;
    const int pixels = std::max(1, static_cast<int>(std::lround(floor * PixelScale(view))));
    const float width = LongestWordWidth(view, pixels);
    if (width > rect.width + 1) {
        findings.push_back({view.Path(), "text " + Number(width / density) + " dp wide in " +
                                             Number(rect.width / density) + " dp" + what});
    }
}

}  // namespace

std::vector<Finding> AuditTextRoom(View& root, float density) {
    DrawOrder order;
    Flatten(root, 1, order);
    std::vector<const View*> marks;
    CollectMarks(root, marks);
    std::vector<Finding> findings;
    for (const Item& item : order.texts) {
        const View& view = *item.view;
        const Rect rect = ScreenRect(view);
        if (view.text->text.find_first_not_of(" \n\t|_") == std::string::npos || !OnScreen(view) ||
            !SeenContrast(order, item, Centre(rect)) || !Shown(view)) {
            continue;
        }
        AuditRoom(view, marks, density, findings);
    }
    return findings;
}

std::vector<Finding> AuditReadability(View& root, float density) {
    DrawOrder order;
    Flatten(root, 1, order);
    std::vector<Finding> findings;
    for (const Item& text : order.texts) {
        AuditText(order, text, density, findings);
    }
    for (const Item& icon : order.icons) {
        AuditIcon(order, icon, findings);
    }
    for (const Item& control : order.controls) {
        AuditControl(root, order, control, density, findings);
    }
    return findings;
}

std::vector<Finding> AuditTargets(View& root, float density) {
    DrawOrder order;
    Flatten(root, 1, order);
    std::vector<Finding> findings;
    for (const Item& control : order.controls) {
        AuditControl(root, order, control, density, findings, false);
    }
    return findings;
}

}  // namespace topten::test
