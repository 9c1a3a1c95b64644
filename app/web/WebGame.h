// WebGame: one frame of the game in the browser, run by the browser's animation frames. Each
// frame feeds SDL's events to the game (the first touch also unlocks audio), follows the canvas
// to the page's size, orientation and pixel density with the browser's safe area, runs the game for
// the real time since the last frame (at most 0.1 s) and draws when the scene would look different,
// a mouse's hover included (MouseHover: the hover face and the pointer cursor, as on the desktop).
// A level asked for in the page's address that may not be opened stops the game with the reason
// shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "BrowserTextInput.h"
#include "DesktopWindow.h"
#include "EventFeed.h"
#include "GameSession.h"
#include "MouseHover.h"
#include "SceneRenderer.h"
#include "SemanticsLayer.h"
#include "WebAudio.h"
#include "platform/FixedStep.h"

namespace topten {

class WebGame {
  public:
    WebGame(std::unique_ptr<GameSession> session, std::unique_ptr<DesktopWindow> window,
            WebAudio& audio);

    void Frame();
    // The page's test hooks: "state" is the headless protocol's state object, "view PATH" a
    // view's object with its rect in CSS pixels; a JSON text.
    std::string Query(const std::string& what);

  private:
    void HandleEvents();
    void FollowViewport();
    void DrawWhenChanged();

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<DesktopWindow> window_;
    WebAudio& audio_;
    EventFeed events_;
    SceneRenderer scene_;  // on the window's renderer: WebGL through SDL
    MouseHover hover_;     // after the window: its cursors are SDL's
    std::optional<std::uint64_t> shownSignature_;
    double lastFrameMs_ = 0;
    FixedStep fixedStep_;
    float pixelRatio_ = 1;         // device pixels per CSS pixel
    SemanticsLayer semantics_;     // what screen readers are told, over the canvas
    BrowserTextInput textInput_;   // the page's input element over a focused text field
    bool viewportChanged_ = true;  // the first frame and each resize or turn
};

}  // namespace topten
