// BrowserTextInput: the page's input element and the text it collects.
#include "BrowserTextInput.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace topten {

namespace {

// clang-format off
EM_JS(void, PlaceInputElement, (int wanted, int secret, float x, float y, float width,
                                float height, int screenWidth), {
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
    }
    if (!wanted) {
        if (input.style.display !== "none") {
            input.blur();
            input.style.display = "none";
        }
        return;
    }
    const rect = Module.canvas.getBoundingClientRect();
    const scale = rect.width / Math.max(1, screenWidth);
    input.type = secret ? "password" : "text";
    Object.assign(input.style, {
        display: "block", left: (rect.left + x * scale) + "px", top: (rect.top + y * scale) + "px",
        width: (width * scale) + "px", height: (height * scale) + "px",
    });
    if (document.activeElement !== input) {
        input.focus({ preventScroll: true });
        input.value = " ";
        input.setSelectionRange(1, 1);
    }
});

EM_JS(char*, TakeTypedText, (), {
    const typed = Module.toptenTyped;
    if (!typed || typed.length === 0) return 0;
    const text = typed.join("");
    Module.toptenTyped = [];
    return allocateUTF8(text);
});
// clang-format on

}  // namespace

void FollowTextInput(Engine& engine) {
    const Device& device = engine.device();
    PlaceInputElement(device.textInputWanted, device.textInputSecret, device.textInputArea.x,
                      device.textInputArea.y, device.textInputArea.width,
                      device.textInputArea.height, device.screenWidth);
    char* typed = TakeTypedText();
    if (!typed) {
        return;
    }
    Input& input = engine.input();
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
    std::free(typed);
}

}  // namespace topten
