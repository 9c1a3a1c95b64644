// RunDesktop: options, SDL's start, the window, the game session with the mixer's audio, and
// the frame loop.
#include "RunDesktop.h"

#include <SDL.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "DesktopGame.h"
#include "DesktopOptions.h"
#include "DesktopWindow.h"
#include "GameSession.h"
#include "GameSetup.h"
#include "MixerAudio.h"
#include "SystemMotion.h"
#include "TtfTextMeasure.h"

namespace topten {

namespace {

constexpr int kNoWindow = 1;
constexpr int kBadStart = 2;
constexpr const char* kPlacementFile = "window.json";

// SDL's video and events for as long as it lives.
class SdlVideo {
  public:
    SdlVideo() : ok_(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

// glibc keeps freed memory at the top of a heap until more than its trim threshold lies free, and
// raises that threshold to twice the largest block freed so far: after a texture atlas of a few
// megabytes starts over, or the renderer's threads free their frame's data, megabytes stay
// resident. A fixed 128 kB gives them back; over a few hundred animated frames at 1080 x 1920
// that is ~4 MB less.
void ReturnFreedMemorySooner() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

int Fail(int status, const std::string& why) {
    std::fprintf(stderr, "topten: %s\n", why.c_str());
    return status;
}

}  // namespace

int RunDesktop(const std::vector<std::string>& arguments) {
    ReturnFreedMemorySooner();
    std::string error;
    const std::optional<DesktopOptions> options = ParseDesktopOptions(arguments, &error);
    if (!options) {
        return Fail(kBadStart, error);
    }
    SdlVideo video;
    if (!video.ok()) {
        return Fail(kNoWindow, std::string("cannot start SDL: ") + SDL_GetError());
    }
    DesktopOptions desktop = *options;
    const std::filesystem::path placementFile =
        desktop.start.dataDirectory.value_or(DefaultDataDirectory()) / kPlacementFile;
    WindowWish wish;
    wish.scale = desktop.scale;
    wish.kept = ReadKeptPlacement(placementFile);
    if (desktop.start.screenWidth > 0) {
        wish.points = WindowSize{desktop.start.screenWidth, desktop.start.screenHeight};
    }
    DesktopWindow window("Top Ten Quiz", wish);
    if (!window.ok()) {
        return Fail(kNoWindow, window.error());
    }
    const WindowSize pixels = window.PixelSize();
    desktop.start.screenWidth = pixels.width;
    desktop.start.screenHeight = pixels.height;
    if (desktop.start.density <= 0) {  // pixels per dp: the window's pixels per point
        desktop.start.density = static_cast<float>(window.scale()) * window.PixelsPerEventUnit();
    }
    std::fprintf(stderr, "topten: drawing with SDL's %s renderer, %d x %d pixels at scale %.2f\n",
                 window.RendererName().c_str(), pixels.width, pixels.height, window.scale());

    SessionSetup setup;
    // The clips are copied beside the program when it is built.
    auto mixer = std::make_unique<MixerAudio>(ProgramFolder() / "sounds");
    MixerAudio& audio = *mixer;  // owned by the session's engine
    setup.audio = std::move(mixer);
    setup.textMeasure = std::make_unique<TtfTextMeasure>();
    setup.offersQuit = true;
    setup.prefersReducedMotion = DesktopPrefersReducedMotion(ReadGSetting);
    std::unique_ptr<GameSession> session =
        GameSession::Start(desktop.start, std::move(setup), &error);
    if (!session) {
        window.ShowError(error);  // a player who started from a menu sees no terminal
        return Fail(kBadStart, error);
    }
    const int status = DesktopGame(*session, window, desktop).Run();
    KeepPlacement(placementFile, window.Placement());
    // The audio device plays out its last buffers while the window goes; the session's end
    // waits for it.
    audio.BeginClose();
    window.Close();
    return status;
}

}  // namespace topten
