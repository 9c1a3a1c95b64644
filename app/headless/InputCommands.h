// InputCommands: `tap`, `down`, `up`, `key`, `back` and `swipe` - input queued to the engine as a
// front-end would queue it. Taps and keys are handled in a frame of no game time; a swipe is
// spread over timed frames (the pointer goes down, moves in steps, goes up), so what follows a
// finger sees it move.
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
// The platform's back key going down and up.
Answer RunBackCommand(HeadlessGame& game);
// "X1 Y1 X2 Y2 [SECONDS]" in screen pixels; SECONDS of game time, 0.2 by default.
Answer RunSwipeCommand(HeadlessGame& game, const std::string& arguments);

}  // namespace topten
