// WebGame: events, viewport, timing and drawing of a browser frame.
#include "WebGame.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "BrowserPage.h"
#include "GameStateJson.h"
#include "JsonLine.h"
#include "SceneSignature.h"
#include "ViewJson.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr double kLongestFrameSeconds = 0.1;

bool IsFirstTouchKind(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_KEYDOWN;
}

}  // namespace

WebGame::WebGame(std::unique_ptr<GameSession> session, std::unique_ptr<DesktopWindow> window,
                 WebAudio& audio)
    : session_(std::move(session)),
      window_(std::move(window)),
      audio_(audio),
      scene_(window_->renderer()) {
    lastFrameMs_ = emscripten_get_now();
}

void WebGame::Frame() {
    HandleEvents();
    audio_.Update();
    FollowViewport();
    const double now = emscripten_get_now();
    session_->Frame(std::clamp((now - lastFrameMs_) / 1000.0, 0.0, kLongestFrameSeconds));
    lastFrameMs_ = now;
    if (const std::optional<std::string>& refusal = session_->startRefusal()) {
        // As the desktop ends: the level asked for in the address cannot be opened.
        std::fprintf(stderr, "topten: %s\n", refusal->c_str());
        ShowPageMessage(*refusal);
        emscripten_cancel_main_loop();
        return;
    }
    DrawWhenChanged();
}

void WebGame::HandleEvents() {
    Engine& engine = session_->engine();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (IsFirstTouchKind(event) && !audio_.unlocked()) {
            audio_.Unlock();
        }
        const Device& device = engine.device();
        const WindowEvent outcome =
            events_.Feed(event, engine.input(), device.screenWidth, device.screenHeight);
        if (outcome.request == WindowRequest::Reshow) {
            shownSignature_.reset();
        } else if (outcome.request == WindowRequest::Resize) {
            viewportChanged_ = true;
        }
    }
}

// SDL keeps the canvas at the page's size (CSS pixels); the scene follows, with the browser's
// insets as its safe area.
void WebGame::FollowViewport() {
    if (!viewportChanged_) {
        return;  // the page's layout is read only when it changed, not every frame
    }
    viewportChanged_ = false;
    const CssSize size = ViewportSize();
    const int width = std::max(1, size.width), height = std::max(1, size.height);
    Device& device = session_->engine().device();
    const Insets insets = SafeAreaInsets();
    // The device's safe area has its origin at the bottom left.
    const Rect safeArea{insets.left, insets.bottom,
                        std::max(0.0f, static_cast<float>(width) - insets.left - insets.right),
                        std::max(0.0f, static_cast<float>(height) - insets.top - insets.bottom)};
    device.screenWidth = width;
    device.screenHeight = height;
    device.safeArea = safeArea;
    shownSignature_.reset();
}

void WebGame::DrawWhenChanged() {
    Engine& engine = session_->engine();
    const std::uint64_t signature = SceneSignature(engine.root(), engine.clock().time());
    if (signature == shownSignature_) {
        return;
    }
    shownSignature_ = signature;
    if (!scene_.Draw(engine.root(), engine.clock().time())) {
        shownSignature_.reset();  // a label drawn from a stand-in size: sharper next frame
    }
    window_->Present();
}

std::string WebGame::Query(const std::string& what) {
    Engine& engine = session_->engine();
    if (what == "state") {
        return JsonLine(GameStateObject(engine));
    }
    if (what.rfind("view ", 0) == 0) {
        const View* view = FindPath(engine.root(), what.substr(5));
        return JsonLine(view ? ViewObject(*view) : Fail("no such view"));
    }
    return JsonLine(Fail("unknown query"));
}

}  // namespace topten
