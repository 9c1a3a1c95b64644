// Assert: the report of a failed check.
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace topten {

void AssertionFailed(const char* condition, const char* why, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, condition, why);
    std::abort();
}

}  // namespace topten
