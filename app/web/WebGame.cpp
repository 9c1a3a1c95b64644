// WebGame: events, viewport, timing and drawing of a browser frame.
#include "WebGame.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "BrowserHistory.h"
#include "BrowserPage.h"
#include "GameStateJson.h"
#include "JsonLine.h"
#include "SceneSignature.h"
#include "ViewJson.h"
#include "platform/Engine.h"
#include "screens/BackSteps.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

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
      scene_(window_->renderer()),
      semantics_(session_->engine()) {
    lastFrameMs_ = emscripten_get_now();
}

void WebGame::Frame() {
    HandleEvents();
    // The browser's back is the game's back: one a frame, as the back key's.
    if (TakeHistoryBack() && ScreenManager::instance) {
        ScreenManager::instance->OnBackButtonClick();
    }
    audio_.Update();
    FollowViewport();
    const double now = emscripten_get_now();
    const int steps = fixedStep_.StepsFor((now - lastFrameMs_) / 1000.0);
    for (int step = steps; step > 0; --step) {
        session_->Frame(FixedStep::kStepSeconds);
    }
    lastFrameMs_ = now;
    // Only once the game has taken the frame's taps: until then the element stays where the
    // page's touch listener put it for a tap on a field.
    if (steps > 0) {
        textInput_.Follow(session_->engine());
    }
    if (const std::optional<std::string>& refusal = session_->startRefusal()) {
        // As the desktop ends: the level asked for in the address cannot be opened.
        std::fprintf(stderr, "topten: %s\n", refusal->c_str());
        ShowPageMessage(*refusal);
        emscripten_cancel_main_loop();
        return;
    }
    FollowHistory(BackStepsToHome());
    DrawWhenChanged();
    semantics_.Sync(pixelRatio_);
}

void WebGame::HandleEvents() {
    FollowPixelDensity();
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

// SDL keeps the canvas at the page's size, its backing store at that size times the device's
// pixel ratio; the scene is laid out and drawn in those device pixels, so text is rasterised at
// the size it is seen, with the browser's insets (CSS pixels) scaled alike as its safe area.
void WebGame::FollowViewport() {
    if (!viewportChanged_) {
        return;  // the page's layout is read only when it changed, not every frame
    }
    viewportChanged_ = false;
    const CssSize css = ViewportSize();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(window_->renderer(), &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        width = css.width;
        height = css.height;
    }
    width = std::max(1, width);
    height = std::max(1, height);
    pixelRatio_ = css.width > 0 ? static_cast<float>(width) / static_cast<float>(css.width) : 1;
    events_.SetPixelRatio(pixelRatio_);
    Device& device = session_->engine().device();
    const Insets insets = SafeAreaInsets();
    const float left = insets.left * pixelRatio_, right = insets.right * pixelRatio_;
    const float top = insets.top * pixelRatio_, bottom = insets.bottom * pixelRatio_;
    // The device's safe area has its origin at the bottom left.
    const Rect safeArea{left, bottom, std::max(0.0f, static_cast<float>(width) - left - right),
                        std::max(0.0f, static_cast<float>(height) - top - bottom)};
    device.screenWidth = width;
    device.screenHeight = height;
    device.safeArea = safeArea;
    device.density = pixelRatio_;  // a CSS pixel is the page's dp
    shownSignature_.reset();
}

void WebGame::DrawWhenChanged() {
    Engine& engine = session_->engine();
    // A mouse's hover shows as in the desktop window; a touch leaves none.
    const std::uint64_t signature = SceneSignature(engine.root(), engine.clock().time()) ^
                                    hover_.Follow(engine.input(), scene_);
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
        if (!view) {
            return JsonLine(Fail("no such view"));
        }
        // The page's own coordinates: CSS pixels, as its touches and clicks are.
        Answer object = ViewObject(*view);
        for (Answer& value : object["rect"]) {
            value = value.get<double>() / pixelRatio_;
        }
        return JsonLine(object);
    }
    return JsonLine(Fail("unknown query"));
}

}  // namespace topten
