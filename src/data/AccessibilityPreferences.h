// AccessibilityPreferences: calmer motion and larger text, the player's choices in the
// preferences store: "reduceMotion" (1 on, 0 off) and "textSize" ("normal" or "large"). Until
// the player sets one, it follows what the device asks for (the system's reduce-motion wish, its
// text size above normal). Timings the rules depend on never change with calmer motion, only
// how things move.
#pragma once

namespace topten {

class Engine;

namespace accessibility {

inline constexpr float kLargeTextScale = 1.3f;

bool ReduceMotion(Engine& engine);
void SetReduceMotion(Engine& engine, bool on);

bool LargeText(Engine& engine);
// Stores the choice and has the labels drawn at its scale from the next frame.
void SetLargeText(Engine& engine, bool on);
// The stored text size on the device's text scale, at start.
void ApplyTextSize(Engine& engine);

}  // namespace accessibility
}  // namespace topten
