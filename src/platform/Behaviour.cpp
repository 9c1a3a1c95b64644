// Behaviour: enable/disable bookkeeping and the sequences a behaviour owns.
#include "platform/Behaviour.h"

#include "platform/Assert.h"
#include "platform/Engine.h"

namespace topten {

Behaviour::~Behaviour() {
    if (engine_) {
        StopAllSequences();
    }
}

void Behaviour::StartSequence(Sequence sequence) {
    if (!view_) {
        return;  // not attached to a view yet
    }
    TOPTEN_ASSERT(!view_->destroyed(), "a sequence started on a destroyed view");
    if (!view_->activeInHierarchy()) {
        engine_->log().Error("Sequence not started: view " + view_->Path() + " is inactive");
        return;
    }
    engine_->sequences().Start(*this, std::move(sequence));
}

bool Behaviour::Alive() const {
    return view_ && !view_->destroyed();
}

void Behaviour::StopAllSequences() {
    if (engine_) {
        engine_->sequences().StopOwnedBy(*this);
    }
}

void Behaviour::SyncEnabled() {
    // Compared with the recorded state, so nested activations in a handler never double a call.
    const bool active = view_->activeInHierarchy();
    if (active == enabled_) {
        return;
    }
    enabled_ = active;
    if (active) {
        OnEnable();
    } else {
        StopAllSequences();
        OnDisable();
    }
}

}  // namespace topten
