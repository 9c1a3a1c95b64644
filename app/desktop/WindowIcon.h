// WindowIcon: the game's icon, its emblem drawn by the scene's own renderer: set as the window's
// icon for the window manager's task bar and switcher, and drawn at any size for the browser
// page's manifest and favicon (topten-icon).
#pragma once

#include <SDL.h>

#include <memory>

#include "SoftwarePicture.h"

namespace topten {

// The icon `side` pixels square; check ok() before using the picture.
std::unique_ptr<SoftwarePicture> DrawAppIcon(int side);

void SetWindowIcon(SDL_Window* window);

}  // namespace topten
