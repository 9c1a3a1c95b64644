// Sequence: delayed game steps written as C++20 coroutines.
//   Sequence        - the return type of a coroutine such as
//                     `Sequence Foo() { co_await WaitSeconds(0.5); ...; co_await EndOfFrame(); }`
//   WaitSeconds(s)  - resume in the first frame whose game time is >= now + s (never this frame)
//   NextFrame()     - resume in the next frame
//   EndOfFrame()    - resume at the end of this frame, after every other per-frame step
//   SequenceRunner  - the engine's list of pending sequences; game code starts them through
//                     Behaviour::StartSequence, which ties each to its behaviour
// A sequence whose behaviour's view stops being active, or is destroyed, ends for good: its
// coroutine frame is destroyed and it never resumes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Coroutine.h"

namespace topten {

class Behaviour;
class GameClock;

enum class SequenceWaitKind { None, Seconds, NextFrame, EndOfFrame };

class Sequence {
  public:
    struct promise_type {
        Sequence get_return_object() noexcept {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Game code throws nothing; an exception escaping a sequence is a bug.
        void unhandled_exception() noexcept { std::terminate(); }

        const GameClock* clock = nullptr;  // set by the runner before the first step
        SequenceWaitKind waitKind = SequenceWaitKind::None;
        double resumeAt = 0;         // game time, for WaitSeconds
        std::int64_t waitFrame = 0;  // frame in which the wait began
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

  private:
    friend class SequenceRunner;
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    Handle handle_;
};

// What a sequence co_awaits; made by WaitSeconds, NextFrame and EndOfFrame.
struct SequenceWait {
    SequenceWaitKind kind;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline SequenceWait WaitSeconds(double seconds) {
    return {SequenceWaitKind::Seconds, seconds};
}
inline SequenceWait NextFrame() {
    return {SequenceWaitKind::NextFrame};
}
inline SequenceWait EndOfFrame() {
    return {SequenceWaitKind::EndOfFrame};
}

class SequenceRunner {
  public:
    explicit SequenceRunner(const GameClock& clock) : clock_(clock) {}
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Sequences that have neither finished nor ended.
    std::size_t Pending() const;

  private:
    friend class Behaviour;
    friend class Engine;

    struct Entry {
        const Behaviour* owner;
        Sequence sequence;  // empty once finished or ended
        bool running = false;
        bool ended = false;
    };

    // Runs the sequence synchronously up to its first co_await.
    void Start(const Behaviour& owner, Sequence sequence);
    // Ends every sequence of `owner`; one that is running right now is destroyed as soon as it
    // suspends.
    void StopOwnedBy(const Behaviour& owner);
    void ResumeDue();         // WaitSeconds elapsed, NextFrame
    void ResumeEndOfFrame();  // EndOfFrame
    void RemoveFinished();    // only between steps, when no entry is referenced
    void Resume(Entry& entry);
    void ResumeAll(const std::vector<Entry*>& entries);

    const GameClock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;  // heap entries stay put while the list grows
};

}  // namespace topten
