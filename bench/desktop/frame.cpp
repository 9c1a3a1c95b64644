// A changed 1080 x 1920 gameplay frame on the window's accelerated renderer while every tile of
// the ten rows is popping in (drawing and presenting; the game's own frame step is measured by
// bench_gameplay_frame), beside its anchor: a bare SDL2 program drawing the same scene - one
// blended rectangle per image and one cached text texture per label, at the same places.
// Run it where SDL has a display with an accelerated renderer (run.sh uses Xvfb).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FontLibrary.h"
#include "FramePacer.h"
#include "PoppingScene.h"
#include "SceneRenderer.h"
#include "platform/View.h"

namespace topten {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kFramesPerPop = 60;

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// The window of the desktop front-end's kind, presenting as fast as it can.
struct Window {
    explicit Window(Uint32 flags = 0) {
        SDL_Init(SDL_INIT_VIDEO);
        window.reset(SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      kWidth, kHeight, 0));
        if (window) {
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | flags));
        }
    }
    ~Window() {
        renderer.reset();
        window.reset();
        SDL_Quit();
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    RendererPtr renderer;
};

void BM_GameplayFrameEveryTilePopping(benchmark::State& state) {
    Window window;
    if (!window.renderer) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    PoppingScene popping(kWidth, kHeight);
    SceneRenderer renderer(window.renderer.get());
    // One whole pop first: the sizes a pop passes through are in the atlas from then on.
    for (int i = 0; i < kFramesPerPop; ++i) {
        popping.Next();
        renderer.Draw(popping.engine().root(), popping.engine().clock().time());
        SDL_RenderPresent(window.renderer.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        popping.Next();
        state.ResumeTiming();
        renderer.Draw(popping.engine().root(), popping.engine().clock().time());
        SDL_RenderPresent(window.renderer.get());
    }
}
BENCHMARK(BM_GameplayFrameEveryTilePopping)->Unit(benchmark::kMillisecond)->UseRealTime();

// The desktop's loop while every tile pops: a game frame, drawing, a present in step with the
// display (as the window's renderer does) and the window's pacing to 60 frames a second; the
// frames it keeps up per second.
void BM_AnimatingFramesPerSecond(benchmark::State& state) {
    Window window(SDL_RENDERER_PRESENTVSYNC);
    if (!window.renderer) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    PoppingScene popping(kWidth, kHeight);
    SceneRenderer renderer(window.renderer.get());
    constexpr double kSeconds = 2;
    int frames = 0;
    for (auto _ : state) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        double elapsed = 0;
        for (frames = 0; elapsed < kSeconds; ++frames) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            popping.Next();
            renderer.Draw(popping.engine().root(), popping.engine().clock().time());
            SDL_RenderPresent(window.renderer.get());
            const double rest =
                PoppingScene::kFrame -
                static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            if (rest > 0) {
                SDL_Delay(static_cast<Uint32>(rest * 1000));
            }
            elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        }
        state.counters["fps"] = frames / elapsed;
    }
}
BENCHMARK(BM_AnimatingFramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the bare program draws: the scene's shown images and labels at their places.
struct BareScene {
    std::vector<std::pair<SDL_Rect, SDL_Color>> rectangles;
    std::vector<std::pair<SDL_Rect, TexturePtr>> texts;
};

void Collect(const View& view, float scale, float alpha, SDL_Renderer* renderer, FontLibrary& fonts,
             BareScene& bare) {
    if (!view.activeSelf()) {
        return;
    }
    scale *= std::abs(view.localScale.y);
    alpha *= std::clamp(view.alpha, 0.0f, 1.0f);
    const Rect rect = ScreenRect(view);
    const SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y),
                        static_cast<int>(rect.width), static_cast<int>(rect.height)};
    if (alpha > 0 && view.image) {
        const Color c = view.image->color;
        bare.rectangles.push_back(
            {area,
             {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
              static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * alpha * 255)}});
    }
    if (alpha > 0 && view.text && !view.text->text.empty()) {
        const int size = static_cast<int>(std::lround(view.text->fontSize * scale));
        if (TTF_Font* font = fonts.Face(view.text->font, view.text->bold, std::max(1, size))) {
            SurfacePtr text(TTF_RenderUTF8_Blended(font, view.text->text.c_str(), {0, 0, 0, 255}));
            if (text) {
                const SDL_Rect at{area.x, area.y, text->w, text->h};
                bare.texts.push_back(
                    {at, TexturePtr(SDL_CreateTextureFromSurface(renderer, text.get()))});
            }
        }
    }
    for (const View* child : view.Children()) {
        Collect(*child, scale, alpha, renderer, fonts, bare);
    }
}

void BM_AnchorBareSdlScene(benchmark::State& state) {
    Window window;
    if (!window.renderer) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    SDL_Renderer* renderer = window.renderer.get();
    PoppingScene popping(kWidth, kHeight);
    for (int i = 0; i < kFramesPerPop - 1; ++i) {
        popping.Next();  // every tile at its full size
    }
    FontLibrary fonts;
    BareScene bare;
    Collect(popping.engine().root(), 1, 1, renderer, fonts, bare);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& [area, color] : bare.rectangles) {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer, &area);
        }
        for (const auto& [area, texture] : bare.texts) {
            SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["rectangles"] = static_cast<double>(bare.rectangles.size());
    state.counters["texts"] = static_cast<double>(bare.texts.size());
}
BENCHMARK(BM_AnchorBareSdlScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under both: clearing and presenting an empty frame.
void BM_AnchorClearAndPresent(benchmark::State& state) {
    Window window;
    if (!window.renderer) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(window.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer.get());
        SDL_RenderPresent(window.renderer.get());
    }
}
BENCHMARK(BM_AnchorClearAndPresent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace topten
