// WindowIcon: the emblem drawn off-screen.
#include "WindowIcon.h"

#include "platform/Engine.h"
#include "scene/LogoBadge.h"

namespace topten {

namespace {

// Large enough for a high-density task bar; the window manager scales it down.
constexpr int kWindowIconPixels = 128;

}  // namespace

std::unique_ptr<SoftwarePicture> DrawAppIcon(int side) {
    EngineOptions options;
    options.consoleLog = false;
    options.screenWidth = options.screenHeight = side;
    Engine engine(std::move(options));
    const auto extent = static_cast<float>(side);
    engine.root().size = {extent, extent};
    BuildAppIcon(engine.root(), extent);
    auto picture = std::make_unique<SoftwarePicture>(side, side);
    if (picture->ok()) {
        picture->Draw(engine.root(), 0);
    }
    return picture;
}

void SetWindowIcon(SDL_Window* window) {
    const std::unique_ptr<SoftwarePicture> icon = DrawAppIcon(kWindowIconPixels);
    if (icon->ok()) {
        // SDL copies the picture; it only reads it.
        SDL_SetWindowIcon(window, const_cast<SDL_Surface*>(icon->picture()));
    }
}

}  // namespace topten
