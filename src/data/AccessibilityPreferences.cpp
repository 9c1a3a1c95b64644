// AccessibilityPreferences: the two keys and what they default to.
#include "data/AccessibilityPreferences.h"

#include "platform/Engine.h"

namespace topten::accessibility {

namespace {

constexpr const char* kReduceMotion = "reduceMotion";
constexpr const char* kTextSize = "textSize";
constexpr const char* kLarge = "large";

}  // namespace

bool ReduceMotion(Engine& engine) {
    // The key's presence, not its value, tells a choice from none: a stored 0 keeps full motion
    // even on a device that asks for less.
    if (engine.prefs().HasKey(kReduceMotion)) {
        return engine.prefs().GetInt(kReduceMotion) != 0;
    }
    return engine.device().prefersReducedMotion;
}

void SetReduceMotion(Engine& engine, bool on) {
    engine.prefs().SetInt(kReduceMotion, on ? 1 : 0);
}

bool LargeText(Engine& engine) {
    if (engine.prefs().HasKey(kTextSize)) {
        // Any stored text other than "large" counts as normal size.
        return engine.prefs().GetString(kTextSize) == kLarge;
    }
    return engine.device().prefersLargerText;
}

void SetLargeText(Engine& engine, bool on) {
    engine.prefs().SetString(kTextSize, on ? kLarge : "normal");
    // Must follow the store, because ApplyTextSize reads the choice back through LargeText.
    ApplyTextSize(engine);
}

void ApplyTextSize(Engine& engine) {
    // Going through LargeText makes the device's own wish set the scale while no choice is stored.
    engine.device().textScale = LargeText(engine) ? kLargeTextScale : 1;
}

}  // namespace topten::accessibility
