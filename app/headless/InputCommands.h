// InputCommands: `tap`, `down`, `up` and `key` - input queued to the engine as a front-end would
// queue it, then handled in a frame of no game time.
// A pointer command aims at the centre of the view's screen rectangle and goes through the
// engine's hit test; it is refused, with nothing queued, when the view is not shown, has no
// interactable button (its own or an ancestor's), lies off the screen or another view takes the
// hit there.
#pragma once

#include <string>

#include "JsonLine.h"

namespace topten {

class HeadlessGame;

enum class PointerAction { Tap, Down, Up };

Answer RunPointerCommand(HeadlessGame& game, PointerAction action, const std::string& path);
// Whether a tap on the view would reach its button; the reason in *why when not.
bool CanTap(HeadlessGame& game, const std::string& path, std::string* why);
// NAME: one character, or Space, Backspace, Enter, Escape.
Answer RunKeyCommand(HeadlessGame& game, const std::string& name);

}  // namespace topten
