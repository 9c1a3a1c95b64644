// DesktopWindow: placing the window, making it and its renderer, and fitting its frame.
#include "DesktopWindow.h"

#include <cmath>
#include <utility>
#include <vector>

#include "DisplayScale.h"
#include "WindowIcon.h"

namespace topten {

namespace {

// How long after showing the window a window manager may still frame it (a loaded desktop takes
// a while); the frame is fitted when it comes.
constexpr Uint32 kFramingWaitMs = 3000;

// Collects the display areas left free by panels and docks, skipping displays that report an error
// or an empty area. The list is never empty, which lets callers use front() without a check.
std::vector<WindowBox> UsableAreas() {
    std::vector<WindowBox> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
            areas.push_back({area.x, area.y, area.w, area.h});
        }
    }
    if (areas.empty()) {  // a driver that knows no display: the phone-sized default
        areas.push_back({0, 0, 540, 960});
    }
    return areas;
}

// The display the window opens on: the one that showed it last time, else the first.
std::size_t DisplayFor(const WindowWish& wish, const std::vector<WindowBox>& areas) {
    // A size asked for outranks the kept placement, so it always takes the first display.
    // Otherwise each area is tried alone, to learn which one accepts the kept box; no frame is
    // known yet, hence the empty borders.
    if (wish.kept && !wish.points) {
        for (std::size_t display = 0; display < areas.size(); ++display) {
            if (KeptOnADisplay(*wish.kept, {areas[display]}, {})) {
                return display;
            }
        }
    }
    return 0;
}

// Picks the box in order of preference: the size asked for, the kept placement if a display still
// accepts it, then the largest portrait. It runs before the frame is known and again once it is,
// so the same wish must lead to the same choice.
WindowBox Choose(const WindowWish& wish, double scale, const std::vector<WindowBox>& areas,
                 const FrameBorders& borders) {
    if (wish.points) {
        // Points become desktop pixels, rounded to the nearest: 400 x 800 points at scale 1.5 give
        // 600 x 1200.
        const WindowSize size{static_cast<int>(std::lround(wish.points->width * scale)),
                              static_cast<int>(std::lround(wish.points->height * scale))};
        return Centred(areas.front(), borders, size);
    }
    if (wish.kept) {
        if (const std::optional<WindowBox> kept = KeptOnADisplay(*wish.kept, areas, borders)) {
            return *kept;
        }
    }
    return LargestPortrait(areas.front(), borders);
}

// One side is enough, as a frame may be nothing but a title bar.
bool HasFrame(const FrameBorders& borders) {
    return borders.top > 0 || borders.left > 0 || borders.bottom > 0 || borders.right > 0;
}

}  // namespace

DesktopWindow::DesktopWindow(const char* title, const WindowWish& wish) {
    const std::vector<WindowBox> areas = UsableAreas();
    const std::size_t display = DisplayFor(wish, areas);
    scale_ = wish.scale ? *wish.scale : DisplayScale(static_cast<int>(display));
    const WindowBox box = Choose(wish, scale_, areas, {});
    // Created hidden, so the size can still be corrected below before the player sees it.
    window_.reset(
        SDL_CreateWindow(title, box.x, box.y, box.width, box.height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Second try without demands: SDL may take any driver it has, with or without display sync.
    if (!renderer_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    if (!renderer_) {
        error_ = std::string("cannot make the window's renderer: ") + SDL_GetError();
        return;
    }
    // This needs the renderer, whose output size gives the ratio. If a window 540 wide is drawn
    // 1080 pixels wide, the ratio is 2 and the platform already does the scaling, so the box is
    // chosen again at scale 1. A scale given by the wish is left as it is.
    if (PixelsPerEventUnit() > 1 && !wish.scale) {
        // The platform counts windows in points and draws them at its own density.
        scale_ = 1;
        const WindowBox points = Choose(wish, scale_, areas, {});
        SDL_SetWindowSize(window_.get(), points.width, points.height);
    }
    if (wish.sizedByPlayer) {
        SetWindowIcon(window_.get());
        // Must be set before KeepUsableSize, which does nothing while it is empty.
        usable_ = areas[display];
        KeepUsableSize();
    }
    SDL_ShowWindow(window_.get());
    if (wish.sizedByPlayer) {
        // Keeping the wish arms FollowFrame. Pumping events first gives SDL a chance to hear of a
        // frame added at once; otherwise later calls pick it up.
        unframed_ = wish;
        shownAt_ = SDL_GetTicks();
        SDL_PumpEvents();
        FollowFrame();
    }
}

// Each call does one of three things: gives up, leaves the wish for the next call, or fits the
// window and drops the wish. After giving up or fitting, calls return at once.
void DesktopWindow::FollowFrame() {
    if (!unframed_) {
        return;
    }
    FrameBorders borders;
    // The unsigned subtraction stays right even when SDL's millisecond counter wraps round to
    // zero.
    if (SDL_GetWindowBordersSize(window_.get(), &borders.top, &borders.left, &borders.bottom,
                                 &borders.right) != 0 ||
        SDL_GetTicks() - shownAt_ > kFramingWaitMs) {
        unframed_.reset();  // this platform frames no windows, or no window manager came
        return;
    }
    if (!HasFrame(borders)) {
        return;  // not framed yet
    }
    // Emptying the member as the wish is taken makes the fit happen once; otherwise the next frame
    // would undo the player's own moving and resizing.
    const WindowWish wish = *std::exchange(unframed_, std::nullopt);
    const std::vector<WindowBox> areas = UsableAreas();
    const WindowBox fitted = Choose(wish, scale_, areas, borders);
    // Stored before KeepUsableSize below, which counts the borders in the smallest size.
    borders_ = borders;
    if (fitted != Placement()) {
        SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
        SDL_SetWindowPosition(window_.get(), fitted.x, fitted.y);
    }
    KeepUsableSize();
}

void DesktopWindow::KeepUsableSize() {
    if (!usable_) {
        return;  // the page sizes it
    }
    const WindowBox now = Placement();
    // A square window counts as upright, since only a width above the height means lying down.
    const WindowSize smallest = MinimumSize(scale_, now.width > now.height, *usable_, borders_);
    // SDL is told only when the limit differs from the last one set, so repeated calls during a
    // resize cost little.
    if (smallest != smallest_) {
        smallest_ = smallest;
        SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
    }
}

void DesktopWindow::ShowError(const std::string& text) const {
    // If the window could not be made, the handle is null and SDL shows the box without a parent.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Top Ten Quiz", text.c_str(), window_.get());
}

std::string DesktopWindow::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
        return "none";
    }
    return info.name;
}

WindowSize DesktopWindow::PixelSize() const {
    WindowSize size;
    // Where the renderer cannot tell its output size, the window's own size stands in, which makes
    // the ratio below 1.
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    }
    return size;
}

float DesktopWindow::PixelsPerEventUnit() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // A window of zero width yields 1 rather than a division by zero.
    return width > 0 ? static_cast<float>(PixelSize().width) / static_cast<float>(width) : 1.0f;
}

WindowBox DesktopWindow::Placement() const {
    WindowBox box;
    SDL_GetWindowPosition(window_.get(), &box.x, &box.y);
    SDL_GetWindowSize(window_.get(), &box.width, &box.height);
    return box;
}

}  // namespace topten
