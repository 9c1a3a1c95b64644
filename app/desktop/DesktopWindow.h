// DesktopWindow: the game's resizable window and its renderer: SDL's accelerated one, presenting
// in step with the display's refresh, where there is one (the software one otherwise).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "SdlHandles.h"

namespace topten {

class DesktopWindow {
  public:
    DesktopWindow(const char* title, int width, int height);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False when the window or its renderer could not be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // The renderer's name ("opengl", "software", ...), for the log.
    std::string RendererName() const;
    SDL_Renderer* renderer() const { return renderer_.get(); }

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
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    RendererPtr renderer_;
};

}  // namespace topten
