// topten-icon: the game's icon - the logo badge the window's icon shows too - drawn by the scene
// renderer into a square PNG, for the page's manifest and favicon (scripts/web/icons.sh writes
// app/web/icons/ with it).
//   topten-icon SIZE FILE
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "WindowIcon.h"

int main(int argc, char** argv) {
    int side = 0;
    const std::string_view size = argc == 3 ? argv[1] : "";
    if (std::from_chars(size.data(), size.data() + size.size(), side).ec != std::errc{} ||
        side < 16 || side > 4096) {
        std::fprintf(stderr, "usage: topten-icon SIZE FILE (SIZE 16 to 4096 pixels)\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "topten-icon: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        const std::unique_ptr<topten::SoftwarePicture> icon = topten::DrawAppIcon(side);
        std::string error = icon->ok() ? "" : icon->error();
        if (!error.empty() || !icon->SavePng(argv[2], &error)) {
            std::fprintf(stderr, "topten-icon: %s\n", error.c_str());
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}
