// DesktopGame: events, timing, drawing and screenshots of the window's frame loop.
#include "DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "FramePacer.h"
#include "SceneSignature.h"
#include "SoftwarePicture.h"
#include "platform/Engine.h"

namespace topten {

namespace {

// Runs the game in its window until the player, the game or a time limit ends it. Each round of
// Run feeds the window's events to the engine's input, advances the session in fixed steps, and
// draws only when the picture would differ from the one shown. That choice rests on
// shownSignature_, which the event, resize and drawing code clears to force another draw. This
// constant is the exit status when the start level is refused.
constexpr int kBadStart = 2;

// The counter's unit differs between systems, so the difference is divided by its frequency to
// give seconds.
double SecondsSince(Uint64 counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// "screenshot-2024-05-01T10-00-00.png": the local time, without characters some systems refuse.
std::string ScreenshotName() {
    std::string stamp = LocalDateTime::FromSystemClock().ToString();
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return "screenshot-" + stamp + ".png";
}

}  // namespace

// opened_ is the zero point for --quit-after and the closing message. Resize then gives the device
// the window's real pixel size, which may differ from the one asked for.
DesktopGame::DesktopGame(GameSession& session, DesktopWindow& window, const DesktopOptions& options)
    : session_(session),
      window_(window),
      options_(options),
      scene_(window.renderer()),
      opened_(SDL_GetPerformanceCounter()) {
    Resize();
}

int DesktopGame::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    FramePacer pacer(options_.start.fps);
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        window_.FollowFrame();
        // Events go before the steps, so a click is seen by the steps of the same round.
        if (!HandleEvents()) {
            break;
        }
        // The game moves only in whole steps of one length, whatever the display's rate; a round
        // may run none or several.
        for (int step = fixedStep_.StepsFor(SecondsSince(last)); step > 0; --step) {
            session_.Frame(FixedStep::kStepSeconds);
        }
        last = frameStart;
        FollowTextInput();
        // Leaves by break like the other normal endings, so the exit screenshot and the summary
        // still follow.
        if (session_.engine().device().quitRequested) {
            break;
        }
        // Returns straight away, without the exit screenshot or the summary.
        if (session_.startRefusal()) {
            std::fprintf(stderr, "topten: %s\n", session_.startRefusal()->c_str());
            return kBadStart;
        }
        DrawWhenChanged();
        // Counted in real time since the window opened, not in game time, and after drawing, so
        // the last state has been shown.
        if (options_.quitAfterSeconds && SecondsSince(opened_) >= *options_.quitAfterSeconds) {
            break;
        }
        pacer.Wait();
    }
    if (options_.screenshotOnExit) {
        SaveScreenshot(*options_.screenshotOnExit);
    }
    std::fprintf(stderr, "topten: %d frames presented, the last %.2f s after the window opened\n",
                 presents_, lastPresentSeconds_);
    // Gone from the screen at once; closing the audio device behind it takes a while.
    window_.Hide();
    return 0;
}

// SDL delivers typed text to a desktop window all along; a focused field asks it to place the
// input method's window there and, where SDL keeps one, to bring up the on-screen keyboard.
void DesktopGame::FollowTextInput() {
    const Device& device = session_.engine().device();
    // Acts only on the change from no focused field to one; the flag stored below keeps later
    // frames from asking again.
    if (device.textInputWanted && !textInputShown_) {
        SDL_Rect area{static_cast<int>(device.textInputArea.x),
                      static_cast<int>(device.textInputArea.y),
                      static_cast<int>(device.textInputArea.width),
                      static_cast<int>(device.textInputArea.height)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
    textInputShown_ = device.textInputWanted;
}

// Empties the queue and returns false once the player asks to quit; events behind that one are
// left unread.
bool DesktopGame::HandleEvents() {
    Engine& engine = session_.engine();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const Device& device = engine.device();
        // The screen size is read afresh for each event, because a resize handled earlier in this
        // loop may have changed it.
        const WindowEvent outcome =
            events_.Feed(event, engine.input(), device.screenWidth, device.screenHeight);
        switch (outcome.request) {
            case WindowRequest::Quit:
                return false;
            case WindowRequest::Resize:
                Resize();
                break;
            case WindowRequest::Reshow:
                // The scene is unchanged, so without this the signatures would match and nothing
                // would be drawn.
                shownSignature_.reset();
                break;
            case WindowRequest::Screenshot:
                SaveScreenshot(device.dataDirectory / ScreenshotName());
                break;
            case WindowRequest::None:
                break;
        }
    }
    return true;
}

void DesktopGame::Resize() {
    const WindowSize pixels = window_.PixelSize();
    // A window without area counts as 1 by 1, so the device never gets a zero size.
    const int width = std::max(1, pixels.width), height = std::max(1, pixels.height);
    events_.SetPixelRatio(window_.PixelsPerEventUnit());
    window_.KeepUsableSize();
    Device& device = session_.engine().device();
    // When the size is the same, as when the window opens at the size given, the safe area from
    // the options is kept.
    if (width != device.screenWidth || height != device.screenHeight) {
        device.screenWidth = width;
        device.screenHeight = height;
        // A --safe-area was given for the starting size.
        device.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    shownSignature_.reset();
}

void DesktopGame::DrawWhenChanged() {
    Engine& engine = session_.engine();
    // The hovered button is part of what shows.
    const std::uint64_t signature = SceneSignature(engine.root(), engine.clock().time()) ^
                                    hover_.Follow(engine.input(), scene_);
    // An empty shownSignature_ differs from any value, so clearing it is enough to cause a draw.
    if (signature != shownSignature_) {
        // Stored before drawing, since DrawAndPresent clears it again when the drawing fails.
        shownSignature_ = signature;
        DrawAndPresent();
    }
}

void DesktopGame::DrawAndPresent() {
    Engine& engine = session_.engine();
    // After a failed draw the next round tries again even if nothing in the scene has changed.
    if (!scene_.Draw(engine.root(), engine.clock().time())) {
        shownSignature_.reset();
    }
    window_.Present();
    ++presents_;
    lastPresentSeconds_ = SecondsSince(opened_);
}

void DesktopGame::SaveScreenshot(const std::filesystem::path& file) {
    // The back buffer is read before it is presented: after a present its content is undefined.
    Engine& engine = session_.engine();
    // Drawn anew because the picture on show has already been presented.
    scene_.Draw(engine.root(), engine.clock().time());
    std::string error;
    const SurfacePtr picture = ReadPicture(window_.renderer(), &error);
    // Presented even when the reading failed; it counts as a frame in the closing message.
    window_.Present();
    ++presents_;
    lastPresentSeconds_ = SecondsSince(opened_);
    // SavePng runs only if there is a picture, so error holds the reason of the step that failed.
    if (picture && SavePng(*picture, file, &error)) {
        std::fprintf(stderr, "topten: screenshot saved to %s\n", file.c_str());
    } else {
        std::fprintf(stderr, "topten: no screenshot: %s\n", error.c_str());
    }
}

}  // namespace topten
