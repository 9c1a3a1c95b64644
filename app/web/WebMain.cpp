// The browser build's program: once no other tab of the game is open, the data folder is loaded
// from the browser's storage, then the game starts with the page address's options and runs one
// frame per animation frame. The game lives as long as the page.
#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BrowserPage.h"
#include "DesktopWindow.h"
#include "GameSession.h"
#include "StartOptions.h"
#include "SystemLocale.h"
#include "TabLock.h"
#include "TtfTextMeasure.h"
#include "WebAudio.h"
#include "WebGame.h"

// Brings in the JavaScript SDL needs (sdl-library.js).
extern "C" void topten_sdl_runtime();

namespace topten {

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kSettingsFile = "/settings/game.json";

// clang-format off
// The page's hook for its tests: Module.toptenQuery("state") answers WebGame::Query's JSON as an
// object.
EM_JS(void, RegisterQuery, (void* query, void* game), {
    Module.toptenQuery = (what) => {
        const text = stringToNewUTF8(what);
        const answer = getWasmTableEntry(query)(game, text);
        _free(text);
        const result = answer ? UTF8ToString(answer) : "null";
        _free(answer);
        return JSON.parse(result);
    };
    Module.toptenReadyAt = performance.now();
    Module.toptenReady = true;
    if (Module.onGameReady) Module.onGameReady();
});
// clang-format on

char* Query(WebGame* game, const char* what) {
    const std::string answer = game->Query(what);
    char* text = static_cast<char*>(std::malloc(answer.size() + 1));
    if (text != nullptr) {
        std::copy(answer.c_str(), answer.c_str() + answer.size() + 1, text);
    }
    return text;  // the page frees it
}

void Frame(void* game) {
    static_cast<WebGame*>(game)->Frame();
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "topten: %s\n", why.c_str());
}

void StartGame() {
    std::vector<std::string> arguments = {"--data-dir", kDataFolder, "--settings", kSettingsFile};
    const std::vector<std::string> page = PageArguments();
    arguments.insert(arguments.end(), page.begin(), page.end());
    std::string error;
    // The browser's first preferred language (navigator.languages) unless the address names one.
    StartOptions defaults;
    defaults.systemLanguage = SystemLanguageName();
    std::optional<StartOptions> options = ParseStartOptions(arguments, &error, defaults);
    if (!options) {
        return Fail(error);
    }
    const CssSize viewport = ViewportSize();
    options->screenWidth = viewport.width;
    options->screenHeight = viewport.height;

    topten_sdl_runtime();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    }
    WindowWish canvas;  // the page sizes it
    canvas.points = WindowSize{viewport.width, viewport.height};
    canvas.scale = 1;
    canvas.sizedByPlayer = false;
    auto window = std::make_unique<DesktopWindow>("Top Ten Quiz", canvas);
    if (!window->ok()) {
        return Fail(window->error());
    }
    SessionSetup setup;
    auto audio = std::make_unique<WebAudio>("/sounds");
    WebAudio& unlock = *audio;
    setup.audio = std::move(audio);
    setup.textMeasure = std::make_unique<TtfTextMeasure>();
    setup.prefersReducedMotion = PrefersReducedMotion();
    setup.prefersLargerText = PrefersLargerText();
    std::unique_ptr<GameSession> session = GameSession::Start(*options, std::move(setup), &error);
    if (!session) {
        return Fail(error);
    }
    auto game = std::make_unique<WebGame>(std::move(session), std::move(window), unlock);
    WebGame* running = game.release();  // the page's to the end
    RegisterQuery(reinterpret_cast<void*>(&Query), running);
    emscripten_set_main_loop_arg(&Frame, running, 0, false);
}

}  // namespace

}  // namespace topten

int main() {
    topten::TakeTabLock([] { topten::MountStorage(topten::kDataFolder, &topten::StartGame); });
    return 0;
}
