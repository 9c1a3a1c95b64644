// BrowserPage: the page's address, size, safe area and persistent storage, through small
// pieces of JavaScript.
#include "BrowserPage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace topten {

namespace {

// clang-format off
EM_JS(char*, QueryAsLines, (), {
    const lines = [];
    new URLSearchParams(location.search).forEach((value, name) => {
        if ((name + value).includes("\n")) return;  // one line per argument
        lines.push("--" + name);
        if (value !== "") lines.push(value);
    });
    return allocateUTF8(lines.join("\n"));
});

// The canvas fills the page (see index.html).
EM_JS(int, ViewportWidth, (), { return Math.round(Module.canvas.getBoundingClientRect().width); });
EM_JS(int, ViewportHeight, (), { return Math.round(Module.canvas.getBoundingClientRect().height); });

// A change of pixel density alone (a zoom that keeps the layout, a window moved to another
// screen) is no resize to the browser; told as one, SDL sizes the backing store anew.
EM_JS(void, TellDensityChange, (), {
    if (Module.toptenPixelRatio === devicePixelRatio) return;
    const first = Module.toptenPixelRatio === undefined;
    Module.toptenPixelRatio = devicePixelRatio;
    if (!first) window.dispatchEvent(new Event("resize"));
});

EM_JS(int, ReducedMotionWanted, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

// The browser's own text size (its font size setting, Android's text scaling) is the root
// element's: the page sets none of its own.
EM_JS(float, RootFontPixels, (), {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
});

EM_JS(void, ShowStatusText, (const char* text), {
    const status = document.getElementById("status");
    const line = document.getElementById("status-text");
    if (!status || !line) return;
    line.textContent = UTF8ToString(text);
    status.style.display = "flex";
});

// The probe element's padding is env(safe-area-inset-*) (see shell.html).
EM_JS(float, SafeInset, (int side), {
    const probe = document.getElementById("safe-area");
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    const names = ["paddingLeft", "paddingTop", "paddingRight", "paddingBottom"];
    return parseFloat(style[names[side]]) || 0;
});

EM_JS(void, MountIndexedDb, (const char* folder, StorageReady ready), {
    const root = UTF8ToString(folder);
    FS.mkdirTree(root);
    FS.mount(IDBFS, {}, root);
    // Saves run one at a time; writes during a save are taken by the next one.
    const storage = Module.toptenStorage = { saving: false, again: false, saves: 0 };
    const save = () => {
        if (storage.saving) { storage.again = true; return; }
        storage.saving = true;
        FS.syncfs(false, (error) => {
            storage.saving = false;
            storage.saves++;
            if (error) console.error("topten: saving the data folder failed", error);
            if (storage.again) { storage.again = false; save(); }
        });
    };
    // An atomic write ends with a rename into the folder; a file set aside or removed changes it too.
    const saveAfter = (name, changedPath) => {
        const original = FS[name];
        FS[name] = function () {
            const result = original.apply(this, arguments);
            if (changedPath(arguments).startsWith(root + "/")) save();
            return result;
        };
    };
    saveAfter("rename", (args) => args[1]);
    saveAfter("unlink", (args) => args[0]);
    FS.syncfs(true, (error) => {
        if (error) {
            console.error("topten: loading the data folder failed", error);
            storage.unavailable = true;
            if (Module.toptenStorageUnavailable) Module.toptenStorageUnavailable();
        }
        getWasmTableEntry(ready)();
    });
});
// clang-format on

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::vector<std::string> PageArguments() {
    const std::unique_ptr<char, FreeText> text(QueryAsLines());
    std::vector<std::string> arguments;
    std::istringstream lines(text ? text.get() : "");
    for (std::string line; std::getline(lines, line);) {
        arguments.push_back(line);
    }
    return arguments;
}

CssSize ViewportSize() {
    return {ViewportWidth(), ViewportHeight()};
}

bool PrefersReducedMotion() {
    return ReducedMotionWanted() != 0;
}

bool PrefersLargerText() {
    return RootFontPixels() >= kLargerRootFontPixels;
}

Insets SafeAreaInsets() {
    return {SafeInset(0), SafeInset(1), SafeInset(2), SafeInset(3)};
}

void FollowPixelDensity() {
    TellDensityChange();
}

void ShowPageMessage(const std::string& text) {
    ShowStatusText(text.c_str());
}

void MountStorage(const char* folder, StorageReady ready) {
    MountIndexedDb(folder, ready);
}

}  // namespace topten
