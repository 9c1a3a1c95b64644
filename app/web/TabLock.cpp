// TabLock: navigator.locks.request with ifAvailable, its promise left pending so the lock lives
// as long as the tab.
#include "TabLock.h"

#include <emscripten/emscripten.h>

#include "BrowserPage.h"

namespace topten {

namespace {

// clang-format off
EM_JS(void, RequestTabLock, (void* held, void* refused), {
    if (!navigator.locks) {
        getWasmTableEntry(held)();
        return;
    }
    navigator.locks.request("topten-data-folder", { ifAvailable: true }, (lock) => {
        if (!lock) {
            Module.toptenOtherTab = true;
            getWasmTableEntry(refused)();
            return undefined;
        }
        getWasmTableEntry(held)();
        return new Promise(() => {});
    });
});
// clang-format on

void ShowOtherTabNotice() {
    ShowPageMessage(
        "Top Ten Quiz is already open in another tab. Play on there; this tab saves nothing.");
}

}  // namespace

void TakeTabLock(TabLockHeld held) {
    RequestTabLock(reinterpret_cast<void*>(held), reinterpret_cast<void*>(&ShowOtherTabNotice));
}

}  // namespace topten
