// Assert: TOPTEN_ASSERT(condition, "why") checks what only a programmer's mistake can break (a
// frame run from inside a frame, a time step that is no time, a second live manager in an
// `instance` slot, an animation started on a destroyed view). Where checks are on (every build but
// Release and MinSizeRel: TOPTEN_ASSERTS) a failed one prints the condition, the reason and where
// it stands, and aborts; in Release it compiles to nothing and the code around it keeps its safe
// handling. Bad files and replies are never asserted on: they are input, logged and refused.
#pragma once

namespace topten {

[[noreturn]] void AssertionFailed(const char* condition, const char* why, const char* file,
                                  int line);

// Claims a class-level `instance` slot for `self`; a slot held by another live object is a
// mistake (that object would be forgotten). The slot is taken either way.
template <class T>
void ClaimInstance(T*& slot, T* self);

}  // namespace topten

#ifdef TOPTEN_ASSERTS
#define TOPTEN_ASSERT(condition, why) \
    ((condition) ? void(0) : ::topten::AssertionFailed(#condition, why, __FILE__, __LINE__))
#else
#define TOPTEN_ASSERT(condition, why) void(sizeof(condition))
#endif

template <class T>
void topten::ClaimInstance(T*& slot, T* self) {
    TOPTEN_ASSERT(slot == nullptr || slot == self,
                  "a second live object claims a class-level instance slot");
    slot = self;
}
