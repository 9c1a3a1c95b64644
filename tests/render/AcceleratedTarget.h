// A hidden window with an accelerated renderer on SDL's off-screen video driver, which gives
// OpenGL (Mesa) without a display; renderer() is null where there is none.
#pragma once

#include <SDL.h>

#include <memory>

#include "SdlHandles.h"

namespace topten {

class AcceleratedTarget {
  public:
    AcceleratedTarget(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        window_.reset(SDL_CreateWindow("accelerated", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        if (window_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        }
    }
    ~AcceleratedTarget() {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    AcceleratedTarget(const AcceleratedTarget&) = delete;
    AcceleratedTarget& operator=(const AcceleratedTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    RendererPtr renderer_;
};

}  // namespace topten
