// WindowIcon: the emblem drawn off-screen and handed to SDL.
#include "WindowIcon.h"

#include "SoftwarePicture.h"
#include "platform/Engine.h"
#include "scene/LogoBadge.h"

namespace topten {

namespace {

// Large enough for a high-density task bar; the window manager scales it down.
constexpr int kIconPixels = 128;

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    EngineOptions options;
    options.consoleLog = false;
    options.screenWidth = options.screenHeight = kIconPixels;
    Engine engine(std::move(options));
    engine.root().size = {kIconPixels, kIconPixels};
    BuildAppIcon(engine.root(), kIconPixels);
    SoftwarePicture picture(kIconPixels, kIconPixels);
    if (!picture.ok()) {
        return;  // the window keeps the platform's icon
    }
    picture.Draw(engine.root(), 0);
    // SDL copies the picture; it only reads it.
    SDL_SetWindowIcon(window, const_cast<SDL_Surface*>(picture.picture()));
}

}  // namespace topten
