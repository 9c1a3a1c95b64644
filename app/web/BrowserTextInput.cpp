// BrowserTextInput: the page's input element, the fields' places for its touch listener, and
// the text it collects.
#include "BrowserTextInput.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "screens/TextField.h"

namespace topten {

namespace {

// clang-format off
// Rects are in the game's screen pixels, scaled to the canvas's CSS size here.
EM_JS(void, PlaceInputElement, (int wanted, int secret, float x, float y, float width,
                                float height, int screenWidth), {
    Module.toptenScreenWidth = Math.max(1, screenWidth);
    let input = Module.toptenTextInput;
    if (!input) {
        input = Module.toptenTextInput = document.createElement("input");
        input.id = "toptenTextInput";
        input.autocomplete = "off";
        input.setAttribute("autocapitalize", "none");
        input.setAttribute("autocorrect", "off");
        input.spellcheck = false;
        Object.assign(input.style, {
            position: "fixed", opacity: "0.01", border: "0", padding: "0", margin: "0",
            background: "transparent", color: "transparent", fontSize: "16px", display: "none",
        });
        Module.toptenTyped = [];
        const reset = () => { input.value = " "; input.setSelectionRange(1, 1); };
        input.addEventListener("input", () => {
            const value = input.value;
            if (!value.startsWith(" ")) {
                Module.toptenTyped.push("\b");
            } else if (value.length > 1) {
                Module.toptenTyped.push(value.slice(1));
            }
            reset();
        });
        // The keys reach the game through the element alone, not SDL's window listeners too;
        // but Escape, the game's back key, goes on to SDL as from the canvas.
        const own = (event) => { if (event.key !== "Escape") event.stopPropagation(); };
        input.addEventListener("keydown", (event) => {
            if (event.key === "Backspace" && input.value === " ") {
                event.preventDefault();
                Module.toptenTyped.push("\b");
            }
            own(event);
        });
        input.addEventListener("keyup", own);
        input.addEventListener("keypress", (event) => event.stopPropagation());
        document.body.appendChild(input);
        reset();
        const canvasScale = () => Module.canvas.getBoundingClientRect().width / Module.toptenScreenWidth;
        Module.toptenShowInput = (secret, x, y, width, height) => {
            const rect = Module.canvas.getBoundingClientRect();
            const scale = canvasScale();
            input.type = secret ? "password" : "text";
            Object.assign(input.style, {
                display: "block", left: (rect.left + x * scale) + "px",
                top: (rect.top + y * scale) + "px", width: (width * scale) + "px",
                height: (height * scale) + "px",
            });
            if (document.activeElement !== input) {
                input.focus({ preventScroll: true });
                reset();
            }
        };
        // A tap that starts and ends on a field focuses the element within its touchend, the
        // handler phones open their keyboard for; in capture, so before SDL's canvas handlers.
        Module.toptenTextSpots = [];
        const spotAt = (touch) => {
            const rect = Module.canvas.getBoundingClientRect();
            const scale = canvasScale();
            const px = (touch.clientX - rect.left) / scale, py = (touch.clientY - rect.top) / scale;
            // The last that holds the point, as the later of two overlapping buttons takes it.
            return Module.toptenTextSpots.filter(([, , , , , x, y, w, h]) =>
                px >= x && px < x + w && py >= y && py < y + h).pop();
        };
        let started = null;
        addEventListener("touchstart", (event) => { started = spotAt(event.changedTouches[0]); }, true);
        addEventListener("touchend", (event) => {
            const spot = spotAt(event.changedTouches[0]);
            if (spot && spot === started) Module.toptenShowInput(...spot.slice(0, 5));
        }, true);
    }
    if (!wanted) {
        if (input.style.display !== "none") {
            input.blur();
            input.style.display = "none";
        }
        return;
    }
    Module.toptenShowInput(secret, x, y, width, height);
});

// One line a field: "secret", its rect "x y width height", then the rect a tap reaches it in.
EM_JS(void, ShowTextFieldSpots, (const char* text), {
    Module.toptenTextSpots = UTF8ToString(text).split("\n").filter((line) => line)
        .map((line) => line.split(" ").map(Number));
});

EM_JS(char*, TakeTypedText, (), {
    const typed = Module.toptenTyped;
    if (!typed || typed.length === 0) return 0;
    const text = typed.join("");
    Module.toptenTyped = [];
    return allocateUTF8(text);
});
// clang-format on

void HandOver(const char* typed, Input& input) {
    std::string text;
    for (const char* c = typed; *c; ++c) {
        if (*c != '\b') {
            text += *c;
            continue;
        }
        if (!text.empty()) {
            input.Text(text);
            text.clear();
        }
        input.KeyDown(Key::Backspace);
        input.KeyUp(Key::Backspace);
    }
    if (!text.empty()) {
        input.Text(text);
    }
}

}  // namespace

void BrowserTextInput::Follow(Engine& engine) {
    const Device& device = engine.device();
    PlaceInputElement(device.textInputWanted, device.textInputSecret, device.textInputArea.x,
                      device.textInputArea.y, device.textInputArea.width,
                      device.textInputArea.height, device.screenWidth);
    std::string spots;
    for (const TextFieldSpot& spot : TextField::Tappable(engine.root())) {
        spots += spot.secret ? "1" : "0";
        for (const Rect& rect : {spot.area, spot.reach}) {
            for (const float value : {rect.x, rect.y, rect.width, rect.height}) {
                spots += " " + std::to_string(std::lround(value));
            }
        }
        spots += "\n";
    }
    if (spots != sentSpots_) {
        sentSpots_ = spots;
        ShowTextFieldSpots(sentSpots_.c_str());
    }
    if (char* typed = TakeTypedText()) {
        HandOver(typed, engine.input());
        std::free(typed);
    }
}

}  // namespace topten
