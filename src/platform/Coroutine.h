// Coroutine: the standard coroutine names for every compiler the game is built with.
// Emscripten's libc++ (the browser build) still ships them only as <experimental/coroutine>,
// where its clang also looks for the coroutine traits; this header brings the names the
// sequences use into std.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// Its clang warns at every coroutine that the experimental traits go away in the next release.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using experimental::coroutine_handle;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
