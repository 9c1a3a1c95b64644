// View: the tree itself — children, copies, lookups, activation and destruction.
#include "platform/View.h"

#include "platform/Engine.h"

namespace topten {

// Keeps the view tree: a parent owns its children through unique_ptr, while parent_ is a bare back
// pointer. Activation, attaching and destruction end in SyncEnabled on the behaviours concerned;
// handlers run there may change the tree, so those walks go over snapshots. A destroyed view moves
// to the engine's destroyedViews_ list, which keeps pointers to it valid for code still running.
// The constructor does not enter the view in its parent's list; its callers do.
View::View(Engine& engine, View* parent, std::string viewName)
    : name(std::move(viewName)), engine_(&engine), parent_(parent) {}

View::~View() = default;

bool View::activeInHierarchy() const {
    for (const View* v = this; v; v = v->parent_) {
        // One inactive or destroyed ancestor is enough to switch off the whole branch, whatever
        // the view's own flag says.
        if (!v->active_ || v->destroyed_) {
            return false;
        }
    }
    return true;
}

void View::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    // Set before the sync, because activeInHierarchy reads this flag.
    active_ = active;
    SyncEnabledTree();
}

void View::SyncEnabledTree() {
    for (Behaviour* behaviour : Behaviours()) {
        behaviour->SyncEnabled();
    }
    // Listed after this view's own behaviours have been synced, so a child added by one of their
    // handlers is visited too.
    for (View* child : Children()) {
        // A handler may have destroyed the child, and Destroy synced its subtree already.
        if (child->parent_ == this) {
            child->SyncEnabledTree();
        }
    }
}

View& View::AddChild(std::string childName) {
    children_.push_back(std::unique_ptr<View>(new View(*engine_, this, std::move(childName))));
    // The reference outlives later growth of children_: the vector moves the unique_ptrs, not the
    // views.
    return *children_.back();
}

std::unique_ptr<View> View::CopyTree(const View& templ, View* parent) {
    std::unique_ptr<View> copy(new View(*templ.engine_, parent, templ.name));
    copy->localPosition = templ.localPosition;
    copy->localScale = templ.localScale;
    copy->size = templ.size;
    copy->anchorMin = templ.anchorMin;
    copy->anchorMax = templ.anchorMax;
    copy->pivot = templ.pivot;
    copy->alpha = templ.alpha;
    copy->text = templ.text;
    copy->image = templ.image;
    copy->button = templ.button;
    copy->layout = templ.layout;
    copy->dropdown = templ.dropdown;
    copy->icon = templ.icon;
    copy->scrollBar = templ.scrollBar;
    copy->particles = templ.particles;
    // Written directly instead of through SetActive: the copy has no behaviours to notify.
    copy->active_ = templ.active_;
    for (const auto& child : templ.children_) {
        copy->children_.push_back(CopyTree(*child, copy.get()));
    }
    return copy;
}

View& View::AddCopy(const View& templ, std::string copyName) {
    // Copied whole before it is attached, so a template may be this view or an ancestor.
    auto copy = CopyTree(templ, this);
    copy->name = std::move(copyName);
    children_.push_back(std::move(copy));
    return *children_.back();
}

View* View::FindChild(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

View* View::Find(const std::string& descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) {
            return child.get();
        }
        // A child's whole subtree is searched before its next sibling, so with duplicate names a
        // deep match under the first child beats the second child itself.
        if (View* found = child->Find(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

std::string View::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

std::vector<Behaviour*> View::Behaviours() const {
    std::vector<Behaviour*> snapshot;
    for (const auto& behaviour : behaviours_) {
        snapshot.push_back(behaviour.get());
    }
    return snapshot;
}

std::vector<View*> View::Children() const {
    std::vector<View*> snapshot;
    for (const auto& child : children_) {
        snapshot.push_back(child.get());
    }
    return snapshot;
}

void View::Attach(std::unique_ptr<Behaviour> behaviour) {
    // Taken before the move below, which empties the unique_ptr but leaves the object where it is.
    Behaviour& attached = *behaviour;
    attached.view_ = this;
    attached.engine_ = engine_;
    behaviours_.push_back(std::move(behaviour));
    // Comes last, so a handler run from here already finds its view and engine set and the
    // behaviour in the view's list.
    attached.SyncEnabled();
}

void View::MarkDestroyed() {
    destroyed_ = true;
    engine_->ViewDestroyed(*this);
    for (const auto& child : children_) {
        child->MarkDestroyed();
    }
}

void View::Destroy() {
    if (!parent_) {
        return;  // the root, or already destroyed
    }
    auto& siblings = parent_->children_;
    // Finds the unique_ptr that owns this view. It is moved to the engine before erase, which then
    // removes an empty slot; erasing it directly would delete the view while this method still
    // runs.
    auto owned = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    engine_->destroyedViews_.push_back(std::move(*owned));
    siblings.erase(owned);
    // A second Destroy now returns at the top, and SyncEnabledTree of the old parent skips this
    // view.
    parent_ = nullptr;
    // The whole subtree is marked before any behaviour is synced, so a handler that asks about a
    // descendant already sees it as destroyed.
    MarkDestroyed();
    SyncEnabledTree();
}

void View::DestroyChildren() {
    // Destroy erases from children_, so the loop needs the snapshot. A child that a handler
    // destroyed earlier has no parent any more, and its Destroy returns at once.
    for (View* child : Children()) {
        child->Destroy();
    }
}

}  // namespace topten
