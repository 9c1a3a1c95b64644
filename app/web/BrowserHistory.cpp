// BrowserHistory: history entries numbered by their place (history.state.topten): 0 the page as
// loaded, 1 the home screen's guard, 1 + n the screen n back steps from home.
#include "BrowserHistory.h"

#include <emscripten/emscripten.h>

namespace topten {

namespace {

// clang-format off
EM_JS(void, InstallHistory, (), {
    if (Module.toptenHistory) return;
    const place = () => (history.state && history.state.topten) || 0;
    // `at` is our place in the history, `going` a traversal of our own under way, `backs` the
    // browser's backs the game has still to run.
    const h = Module.toptenHistory = { at: 0, going: false, backs: 0 };
    // A reloaded page starts again at home from where it stands: the entries an earlier load
    // pushed belong to that load's document, and going back to them would load the page anew.
    history.replaceState({ topten: 0 }, "");
    const pushGuard = () => {
        if (h.at >= 1) return;
        history.pushState({ topten: 1 }, "");
        h.at = 1;
    };
    for (const kind of ["touchend", "mousedown", "keydown"]) {
        window.addEventListener(kind, pushGuard, { capture: true });
    }
    window.addEventListener("popstate", () => {
        const now = place();
        if (h.going) {
            h.going = false;
        } else if (now < h.at) {
            h.backs += h.at - Math.max(now, 1);
        }
        h.at = now;
        // Back on the home screen does nothing: the guard comes back, the page stays.
        if (now === 0) pushGuard();
    });
});

EM_JS(void, MoveHistory, (int steps), {
    const h = Module.toptenHistory;
    if (h.going || h.backs > 0 || h.at < 1) return;
    const target = 1 + steps;
    while (h.at < target) {
        h.at++;
        history.pushState({ topten: h.at }, "");
    }
    if (h.at > target) {
        h.going = true;
        history.go(target - h.at);
    }
});

EM_JS(int, TakeBack, (), {
    const h = Module.toptenHistory;
    if (!h || h.backs === 0) return 0;
    h.backs--;
    return 1;
});
// clang-format on

}  // namespace

void FollowHistory(int steps) {
    InstallHistory();
    MoveHistory(steps);
}

bool TakeHistoryBack() {
    return TakeBack() != 0;
}

}  // namespace topten
