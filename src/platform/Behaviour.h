// Behaviour: game logic attached to a view (View::AddBehaviour). The engine calls
//   OnEnable   - when the view becomes active in the hierarchy (also when the behaviour is added
//                to a view that already is)
//   Start      - once, in the first frame the view is active in the hierarchy, before Update
//   Update     - every frame while the view is active in the hierarchy
//   OnDisable  - when the view stops being active in the hierarchy or is destroyed; every
//                sequence of the behaviour has ended by then
//   OnPointerDown / OnPointerUp - a press on this view or one of its descendants (Input.h)
// view() and engine() are set once the behaviour is attached, so not yet in its constructor.
#pragma once

#include "platform/Assert.h"
#include "platform/Sequence.h"

namespace topten {

class Engine;
class View;

class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    View& view() const { return *view_; }
    Engine& engine() const { return *engine_; }

    // Runs the sequence up to its first co_await; refused (and logged) when the view is not
    // active in the hierarchy, because such a sequence would end at once.
    void StartSequence(Sequence sequence);
    void StopAllSequences();
    // Attached to a view that has not been destroyed.
    bool Alive() const;

  private:
    friend class View;
    friend class Engine;
    // Brings OnEnable/OnDisable in line with the view's state; safe to call at any time.
    void SyncEnabled();

    View* view_ = nullptr;
    Engine* engine_ = nullptr;
    bool enabled_ = false;
    bool started_ = false;
};

// Claims a manager's or screen's class-level `instance` slot for `self`. While another live one
// of the same game holds it, that is a mistake (the other would be forgotten); a test may run two
// games, each with its own engine, side by side. The slot is taken either way.
template <class T>
void ClaimInstance(T*& slot, T* self) {
    TOPTEN_ASSERT(
        slot == nullptr || slot == self || !slot->Alive() || &slot->engine() != &self->engine(),
        "a second live manager of this game claims its class-level instance slot");
    slot = self;
}

}  // namespace topten
