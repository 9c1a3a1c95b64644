// The anchor of the desktop window's memory, start and close: a bare SDL2 program opening a
// window of the same size with the same kind of renderer, presenting a cleared frame each
// display frame for a while, then closing. With --draw each frame also fills one blended
// rectangle and copies one small picture (a 64 x 64 texture made from a surface, as a program
// shows an image or a text): on Mesa's llvmpipe the first drawing of each kind compiles a
// shader, which costs memory any program that draws pays.
// usage: bench_bare_window WIDTH HEIGHT SECONDS [--draw]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "--draw") == 0)) {
        std::fprintf(stderr, "usage: bench_bare_window WIDTH HEIGHT SECONDS [--draw]\n");
        return 2;
    }
    const bool draw = argc == 5;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const double seconds = std::atof(argv[3]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        return 1;
    }
    SDL_Texture* picture = nullptr;
    if (draw) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            return 1;
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 200, 120, 160));
        picture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    const Uint64 opened = SDL_GetTicks64();
    for (bool open = true; open && SDL_GetTicks64() - opened < seconds * 1000;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 24, 36, 80, 255);
        SDL_RenderClear(renderer);
        if (draw) {
            const SDL_Rect area{width / 4, height / 4, width / 2, height / 2};
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, 250, 160, 40, 200);
            SDL_RenderFillRect(renderer, &area);
            const SDL_Rect corner{width / 8, height / 8, 64, 64};
            SDL_RenderCopy(renderer, picture, nullptr, &corner);
        }
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    std::fprintf(stderr, "bare: closing\n");
    if (picture) {
        SDL_DestroyTexture(picture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
