// DesktopWindow: making the window and its renderer.
#include "DesktopWindow.h"

namespace topten {

DesktopWindow::DesktopWindow(const char* title, int width, int height) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    if (!renderer_) {
        error_ = std::string("cannot make the window's renderer: ") + SDL_GetError();
    }
}

void DesktopWindow::ShowError(const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Top Ten Quiz", text.c_str(), window_.get());
}

std::string DesktopWindow::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
        return "none";
    }
    return info.name;
}

}  // namespace topten
