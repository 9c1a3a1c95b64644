// SceneSignature: the renderer's tree walk, hashing instead of drawing (FNV-1a over the values).
#include "SceneSignature.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Engine.h"
#include "platform/View.h"

namespace topten {

namespace {

// Each byte is mixed into the running value, so the order of the Add calls matters as much as what
// they are given.
class Hash {
  public:
    // Hashes the bit pattern, so 0 and -0 count as different although they compare equal.
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        AddBytes(&bits, sizeof bits);
    }
    void Add(int value) { AddBytes(&value, sizeof value); }
    void Add(double value) { AddBytes(&value, sizeof value); }
    void Add(const std::string& text) {
        // The length goes in first, so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(static_cast<int>(text.size()));
        AddBytes(text.data(), text.size());
    }
    void Add(const Color& color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }
    std::uint64_t value() const { return value_; }

  private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
        }
    }

    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Alpha gathers down the tree as in SceneRenderer::DrawView. An inactive view adds nothing, nor
// does its subtree, so showing or hiding it changes the sequence of hashed values.
void AddView(Hash& hash, const View& view, float alpha, double time) {
    if (!view.activeSelf()) {
        return;
    }
    alpha *= std::clamp(view.alpha, 0.0f, 1.0f);
    hash.Add(alpha);
    // Scales reach the labels' font sizes and the corner radii below.
    hash.Add(view.localScale.x);
    hash.Add(view.localScale.y);
    // The rect is left out for views that are invisible or have nothing to draw. When a bare
    // container moves, the change comes in through the rects of its visible descendants.
    if (alpha > 0 && (view.image || view.icon || view.flag || view.text || view.particles)) {
        const Rect rect = ScreenRect(view);
        hash.Add(rect.x);
        hash.Add(rect.y);
        hash.Add(rect.width);
        hash.Add(rect.height);
    }
    if (view.image) {
        hash.Add(view.image->color);
        hash.Add(view.image->cornerRadius);
        hash.Add(view.image->inset.x);
        hash.Add(view.image->inset.y);
    }
    if (view.icon) {
        hash.Add(static_cast<int>(view.icon->shape));
        hash.Add(view.icon->color);
    }
    if (view.flag) {
        hash.Add(static_cast<int>(view.flag->country));
    }
    if (view.text) {
        const TextLabel& label = view.text.value();
        hash.Add(label.text);
        hash.Add(label.font);
        hash.Add(label.fontSize);
        hash.Add(label.color);
        hash.Add(static_cast<int>(label.align));
        hash.Add(static_cast<int>(label.bold));
        hash.Add(label.margin);
    }
    if (view.particles) {
        const ParticleBurst& burst = *view.particles;
        // The time window is the one DrawParticles uses. Outside it the burst adds nothing, so
        // passing time alone leaves the signature unchanged.
        const double age = time - burst.startTime;
        // A burst in flight changes every frame.
        if (burst.count > 0 && burst.lifetime > 0 && age >= 0 && age <= burst.lifetime) {
            hash.Add(time);
            hash.Add(burst.count);
            hash.Add(burst.color);
        }
    }
    // The count records the tree's shape: a root with two leaf children adds 2, 0, 0, while a
    // chain of three views adds 1, 1, 0.
    hash.Add(static_cast<int>(view.ChildCount()));
    for (const View* child : view.Children()) {
        AddView(hash, *child, alpha, time);
    }
}

}  // namespace

std::uint64_t SceneSignature(const View& root, double time) {
    Hash hash;
    // The device's text scale changes how labels are sized without touching any view's fields, so
    // it is hashed once for the whole tree.
    hash.Add(root.engine().device().textScale);
    AddView(hash, root, 1, time);
    return hash.value();
}

}  // namespace topten
