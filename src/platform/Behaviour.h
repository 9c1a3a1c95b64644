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

}  // namespace topten
