// The yardstick for the page's first load: a bare SDL2 program, as Emscripten builds one with
// the same SDL library, that opens its canvas and shows one cleared frame. scripts/web/test.py
// loads it beside the game and compares what each transfers, and how soon, before its first
// frame.
#include <SDL.h>
#include <emscripten/emscripten.h>

// The JavaScript this SDL build needs from Emscripten (sdl-library.js), as the game has it.
extern "C" void topten_sdl_runtime();

namespace {

SDL_Renderer* renderer = nullptr;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 26, 38, 82, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // clang-format off
    EM_ASM({ if (!Module.bareReadyAt) Module.bareReadyAt = performance.now(); });
    // clang-format on
}

}  // namespace

int main() {
    topten_sdl_runtime();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320, 240, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        return 1;
    }
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
