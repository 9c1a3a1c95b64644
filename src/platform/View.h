// View: the scene tree. Each view has a name, an active flag, a placement in its parent (anchors,
// pivot, position, size and scale, y up), optional components and behaviours, and owns its
// children.
//   TextLabel, Image, Icon, Flag, Button, ... - components (also HorizontalLayoutGroup, Dropdown,
//                                         ScrollBar, ParticleBurst)
//   View                          - a node of the tree (the root made by Engine; AddChild, AddCopy)
//   ScreenRect(view)              - the view's rectangle in screen pixels, origin top-left, y down
//   ApplyHorizontalLayout         - lays a group's active children left to right (Engine::Frame)
// Placement: when anchorMin == anchorMax on an axis, localPosition is the pivot's offset from
// that anchor point in the parent's rect and size is the extent; when they differ the view
// stretches between the anchors and size is added to the stretched extent. Scale applies around
// the pivot and is inherited. The root's rect is the whole screen.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Device.h"
#include "platform/Math.h"

namespace topten {

class Engine;

struct TextLabel {
    enum class Align { Left, Center, Right };
    std::string text;
    std::string font;
    int fontSize = 40;
    Color color{0, 0, 0, 1};
    Align align = Align::Center;
    bool bold = false;
    // Above 0 the label keeps to its rect: the font shrinks, down to this size, until the text
    // fits. A single-line label (no wrapping) that still does not fit shows its end, cut off at
    // the rect's left edge, so what was typed last stays in view.
    int minFontSize = 0;
    bool singleLine = false;
    // Kept free of text at the rect's left and right, in the view's units: a label written over
    // a whole control or tile stays off its edges however large the text is set.
    float margin = 0;
};

struct Image {
    Color color;
    std::string sprite;  // empty: a plain rectangle
    float cornerRadius = 0;
    bool raycastTarget = true;
    // The face is drawn this many of the view's units inside its rect on each side, so views
    // that a layout packs closely can still show apart.
    Vec2 inset{0, 0};
};

// A symbol drawn from vector shapes, filling the view's rectangle (square, centred).
struct Icon {
    enum class Shape {
        Settings,
        Back,
        Shop,
        Coin,
        Lock,
        Tick,
        Play,
        Like,
        Dislike,
        Star,
        Close,
        Next,
        Previous,
        Music,
        Sound,
        Language,
        Help,
        Gift
    };
    Shape shape = Shape::Star;
    Color color;
};

// A national flag drawn from vector shapes, 3:2, as large as fits in the view's rectangle.
struct Flag {
    enum class Country {
        UnitedKingdom,
        Denmark,
        France,
        Germany,
        Russia,
        Spain,
        Sweden,
        Turkey,
        Poland,
        Portugal,
        Italy,
        Netherlands
    };
    Country country = Country::UnitedKingdom;
};

struct Button {
    bool interactable = true;
    std::function<void()> onClick;
    // The hit area reaches this far beyond the view's rect on each side, in the view's own units
    // (scaled with it), so a small drawing can still be a finger-sized target.
    Vec2 hitPadding{0, 0};
};

struct HorizontalLayoutGroup {
    bool enabled = true;
    float spacing = 0;  // may be negative: children overlap
};

struct Dropdown {
    std::vector<std::string> options;
    int value = 0;
    std::function<void(int)> onValueChanged;
};

struct ScrollBar {
    float value() const { return value_; }
    void SetValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

  private:
    float value_ = 0;
};

struct ParticleBurst {
    int count = 20;
    Color color;
    float lifetime = 1;
    float speed = 300;
    double startTime = 0;  // game time the burst began
};

class View {
  public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    std::string name;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec2 size{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    float alpha = 1;  // multiplies into the whole subtree when drawn

    std::optional<TextLabel> text;
    std::optional<Image> image;
    std::optional<Icon> icon;
    std::optional<Flag> flag;
    std::optional<Button> button;
    std::optional<HorizontalLayoutGroup> layout;
    std::optional<Dropdown> dropdown;
    std::optional<ScrollBar> scrollBar;
    std::optional<ParticleBurst> particles;

    // Activation runs OnEnable/OnDisable of the affected behaviours at once.
    void SetActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    bool destroyed() const { return destroyed_; }

    View& AddChild(std::string childName);
    // Deep copy of the template's fields, components and children; behaviours are not copied.
    View& AddCopy(const View& templ, std::string copyName);
    View* FindChild(const std::string& childName) const;  // direct children only
    View* Find(const std::string& descendantName) const;  // depth first, excluding this view
    View& ChildAt(std::size_t index) const { return *children_.at(index); }
    std::size_t ChildCount() const { return children_.size(); }
    View* parent() const { return parent_; }
    std::string Path() const;  // "root/a/b"
    Engine& engine() const { return *engine_; }

    // Leaves the parent at once; behaviours get OnDisable and no further steps, their sequences
    // and the view's tweens end. The memory lives until the end of the frame, so a view may
    // destroy itself from its own button handler or sequence. The root cannot be destroyed.
    void Destroy();
    void DestroyChildren();

    template <class B, class... Args>
    B& AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<B>(std::forward<Args>(args)...);
        B& behaviour = *owned;
        Attach(std::move(owned));
        return behaviour;
    }
    template <class B>
    B* GetBehaviour() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<B*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Snapshot of the behaviours, safe to iterate while callbacks add more.
    std::vector<Behaviour*> Behaviours() const;
    // Snapshot of the children, safe to iterate while callbacks change the tree.
    std::vector<View*> Children() const;

  private:
    friend class Engine;
    View(Engine& engine, View* parent, std::string viewName);
    static std::unique_ptr<View> CopyTree(const View& templ, View* parent);
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void SyncEnabledTree();
    void MarkDestroyed();

    Engine* engine_;
    View* parent_;
    bool active_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<View>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// In screen pixels, origin top-left, y down, with every scale applied.
Rect ScreenRect(const View& view);
// Where the view's image is drawn: its screen rect less the image's inset.
Rect FaceRect(const View& view);
// Where the view's label may be drawn: its screen rect less the label's margin.
Rect TextRect(const View& view);
// Where a pointer reaches the view: its screen rect grown by its button's hit padding.
Rect HitRect(const View& view);
// The view's width and height in its own units (before its scale): its size plus what its
// anchors stretch it by.
Vec2 LocalExtent(const View& view);
// Places the group's active children side by side, centred in the group on both axes, `spacing`
// apart. Child widths are their unscaled extents, so a child's scale tween does not move its
// neighbours.
void ApplyHorizontalLayout(View& group);

}  // namespace topten
