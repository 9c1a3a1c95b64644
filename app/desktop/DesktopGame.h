// DesktopGame: the frame loop of the window. Each frame handles SDL's events, runs the game for
// the real time since the last frame (from SDL's clock) in whole steps of 1/60 s (FixedStep: the
// rest carried, a stall dropped) and, when the scene would look different from the picture on show,
// draws it with the window's renderer and presents it; then it waits out the rest of the frame (to
// --fps, 60 by default; a present in step with the display may already have waited), so an
// idle game presents nothing and keeps no core busy. F12 saves what shows as a PNG in the data
// directory. A mouse resting on a button lightens it and shows the hand cursor. On closing it logs
// how many frames it presented and when the last one was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "DesktopOptions.h"
#include "DesktopWindow.h"
#include "EventFeed.h"
#include "GameSession.h"
#include "MouseHover.h"
#include "SceneRenderer.h"
#include "platform/FixedStep.h"

namespace topten {

class DesktopGame {
  public:
    DesktopGame(GameSession& session, DesktopWindow& window, const DesktopOptions& options);

    // Runs until the window closes or --quit-after runs out; the exit status.
    int Run();

  private:
    // False once the window asked to close.
    bool HandleEvents();
    // The scene follows the window's size in device pixels.
    void Resize();
    // Draws and shows the scene unless it would look as it does on screen.
    void DrawWhenChanged();
    void DrawAndPresent();
    void SaveScreenshot(const std::filesystem::path& file);
    // A focused text field's keyboard and input method window.
    void FollowTextInput();

    GameSession& session_;
    DesktopWindow& window_;
    const DesktopOptions& options_;
    EventFeed events_;
    SceneRenderer scene_;
    FixedStep fixedStep_;
    MouseHover hover_;
    // Of the picture on show; none after a resize or a picture with labels at stand-in sizes.
    std::optional<std::uint64_t> shownSignature_;
    Uint64 opened_ = 0;
    int presents_ = 0;
    double lastPresentSeconds_ = 0;  // after the window opened
    bool textInputShown_ = false;
};

}  // namespace topten
