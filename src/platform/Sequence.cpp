// Sequence: the waits and the runner that resumes pending sequences from the frame loop.
#include "platform/Sequence.h"

#include <algorithm>

#include "platform/Clock.h"

namespace topten {

// Records on a coroutine's promise what it waits for, and resumes it when that is due. Start runs
// a sequence to its first wait; ResumeDue and ResumeEndOfFrame then collect the due entries and
// resume them as a batch. Ended entries stay in the list, skipped, until RemoveFinished drops
// them.
void SequenceWait::await_suspend(Sequence::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = kind;
    promise.resumeAt = promise.clock->time() + seconds;
    promise.waitFrame = promise.clock->frameCount();
}

std::size_t SequenceRunner::Pending() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return !e->ended && e->sequence.handle_; }));
}

void SequenceRunner::Start(const Behaviour& owner, Sequence sequence) {
    if (!sequence.handle_ || sequence.handle_.done()) {
        return;
    }
    // Must precede the first resume, since await_suspend reads the clock through the promise.
    sequence.handle_.promise().clock = &clock_;
    auto entry = std::make_unique<Entry>(Entry{&owner, std::move(sequence)});
    Entry& started = *entry;
    // Listed before it runs, so a StopOwnedBy call made during the first step finds it.
    entries_.push_back(std::move(entry));
    Resume(started);
}

void SequenceRunner::StopOwnedBy(const Behaviour& owner) {
    // By index: destroying a coroutine frame runs destructors that may start new sequences.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.owner != &owner || entry.ended) {
            continue;
        }
        // Set before the frame is destroyed, so a nested call from a destructor skips this entry.
        entry.ended = true;
        // A running frame can't be destroyed under itself; Resume does it once the coroutine has
        // suspended.
        if (!entry.running) {
            entry.sequence = Sequence();
        }
    }
}

void SequenceRunner::Resume(Entry& entry) {
    entry.running = true;
    entry.sequence.handle_.resume();
    entry.running = false;
    if (entry.ended || entry.sequence.handle_.done()) {
        entry.ended = true;
        entry.sequence = Sequence();
    }
}

void SequenceRunner::ResumeAll(const std::vector<Entry*>& entries) {
    for (Entry* entry : entries) {
        // A sequence resumed earlier in this batch may have ended this one.
        if (!entry->ended) {
            Resume(*entry);
        }
    }
}

void SequenceRunner::ResumeDue() {
    // Collected first, because a resumed sequence may start others and grow entries_ during the
    // loop.
    std::vector<Entry*> due;
    for (const auto& entry : entries_) {
        if (entry->ended || entry->running) {
            continue;
        }
        const auto& wait = entry->sequence.handle_.promise();
        // Even WaitSeconds(0) has to wait for a later frame.
        const bool laterFrame = clock_.frameCount() > wait.waitFrame;
        if ((wait.waitKind == SequenceWaitKind::NextFrame && laterFrame) ||
            (wait.waitKind == SequenceWaitKind::Seconds && laterFrame &&
             clock_.Reached(wait.resumeAt))) {
            due.push_back(entry.get());
        }
    }
    ResumeAll(due);
}

void SequenceRunner::ResumeEndOfFrame() {
    // A sequence that awaits EndOfFrame again while resumed is not in this list, so it waits for
    // the next call.
    std::vector<Entry*> due;
    for (const auto& entry : entries_) {
        if (!entry->ended && !entry->running &&
            entry->sequence.handle_.promise().waitKind == SequenceWaitKind::EndOfFrame) {
            due.push_back(entry.get());
        }
    }
    ResumeAll(due);
}

void SequenceRunner::RemoveFinished() {
    std::erase_if(entries_, [](const auto& e) { return e->ended; });
}

}  // namespace topten
