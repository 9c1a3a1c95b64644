// DesktopWindow: the game's resizable window and what shows a picture in it: SDL's accelerated
// renderer where there is one (the software one otherwise) with one streaming texture the
// picture is uploaded into each frame.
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

    // Shows the picture stretched over the whole window.
    void Present(const SDL_Surface& picture);
    // Shows the last picture again, e.g. after the window was covered.
    void PresentAgain();

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    std::string error_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    RendererPtr renderer_;
    TexturePtr texture_;
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace topten
