// Assert: TOPTEN_ASSERT(condition, "why") checks what only a programmer's mistake can break (a
// frame run from inside a frame, a time step that is no time, a second live manager of one game
// in its `instance` slot (ClaimInstance, Behaviour.h), an animation started on a destroyed view).
// Where checks are on (every build but Release and MinSizeRel: TOPTEN_ASSERTS) a failed one prints
// the condition, the reason and where it stands, and aborts; in Release it compiles to nothing and
// the code around it keeps its safe handling. Bad files and replies are never asserted on: they are
// input, logged and refused.
#pragma once

namespace topten {

[[noreturn]] void AssertionFailed(const char* condition, const char* why, const char* file,
                                  int line);

}  // namespace topten

#ifdef TOPTEN_ASSERTS
#define TOPTEN_ASSERT(condition, why) \
    ((condition) ? void(0) : ::topten::AssertionFailed(#condition, why, __FILE__, __LINE__))
#else
#define TOPTEN_ASSERT(condition, why) void(sizeof(condition))
#endif
