// The anchor of the desktop window's memory, start and close: a bare SDL2 program opening a
// window of the same size with the same kind of renderer, presenting a cleared frame each
// display frame for a while, then closing. usage: bench_bare_window WIDTH HEIGHT SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_bare_window WIDTH HEIGHT SECONDS\n");
        return 2;
    }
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
    const Uint64 opened = SDL_GetTicks64();
    for (bool open = true; open && SDL_GetTicks64() - opened < seconds * 1000;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 24, 36, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    std::fprintf(stderr, "bare: closing\n");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
