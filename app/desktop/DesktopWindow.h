// DesktopWindow: the game's resizable window and its renderer: SDL's accelerated one, presenting
// in step with the display's refresh, where there is one (the software one otherwise). It opens
// where WindowPlacement says - the size asked for, the player's last placement, or the largest
// portrait window that fits the display with its frame - at the display's scale, and never goes
// smaller than keeps the controls usable.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "SdlHandles.h"
#include "WindowPlacement.h"

namespace topten {

struct WindowWish {
    std::optional<WindowSize> points;  // a size asked for, in points
    std::optional<double> scale;       // desktop pixels per point; the display's when absent
    std::optional<WindowBox> kept;     // where the player left it last time
    // False where the page sizes the window (the browser): no smallest size, no frame to fit.
    bool sizedByPlayer = true;
};

class DesktopWindow {
  public:
    DesktopWindow(const char* title, const WindowWish& wish);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False when the window or its renderer could not be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // The renderer's name ("opengl", "software", ...), for the log.
    std::string RendererName() const;
    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }

    // Desktop pixels per point, as the window opened.
    double scale() const { return scale_; }
    // What the renderer draws on, in device pixels; more than the window's size where the
    // platform counts windows in points.
    WindowSize PixelSize() const;
    // Device pixels per unit of the window's event coordinates.
    float PixelsPerEventUnit() const;
    // Where the window is now, for the next start.
    WindowBox Placement() const;
    // Call every frame: once the window manager has framed the window (at once, or a few frames
    // later on a busy desktop), it is moved and shrunk once so the frame fits.
    void FollowFrame();
    // Call when its size changed: the smallest size follows the window's orientation, so a window
    // turned on its side may be as low as a phone lying down.
    void KeepUsableSize();

    // A message box over the window, for a start that cannot go on; returns when it is closed
    // (at once where no box can be shown).
    void ShowError(const std::string& text) const;
    // Shows what was drawn since the last present.
    void Present() { SDL_RenderPresent(renderer_.get()); }
    // Takes the window off the screen at once, ahead of the slower shutdown behind it.
    void Hide() { SDL_HideWindow(window_.get()); }
    // The renderer and the window go; nothing may be drawn after.
    void Close() {
        renderer_.reset();
        window_.reset();
    }

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    std::string error_;
    double scale_ = 1;
    std::optional<WindowWish> unframed_;  // until the window manager's frame is fitted
    Uint32 shownAt_ = 0;
    std::optional<WindowBox> usable_;  // of its display, where the player sizes the window
    FrameBorders borders_;
    WindowSize smallest_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    RendererPtr renderer_;
};

}  // namespace topten
