// WindowIcon: the window's icon, the game's emblem drawn by the scene's own renderer, for the
// window manager's task bar and switcher.
#pragma once

#include <SDL.h>

namespace topten {

void SetWindowIcon(SDL_Window* window);

}  // namespace topten
