// topten-icon: the game's icon - the home screen's logo badge, "10" under three stars, on the
// game's background - drawn by the scene renderer into a square PNG, for the page's manifest and
// favicon (scripts/web/icons.sh writes app/web/icons/ with it).
//   topten-icon SIZE FILE
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "SoftwarePicture.h"
#include "platform/Engine.h"
#include "platform/View.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

// The badge as the home screen draws it, in fractions of the icon's side.
void BuildIcon(View& root, float side) {
    Paint(AddStretched(root, "background"), look::kBackground);
    View& badge =
        AddAt(root, "badge", {0.5f, 0.5f}, {0, side * 0.03f}, {side * 0.74f, side * 0.74f});
    Paint(badge, look::kCoin, side * 0.37f);
    View& face = AddStretched(badge, "face", {side * 0.086f, side * 0.086f});
    Paint(face, look::kAccent, side * 0.327f);
    Write(AddStretched(face, "number"), "10", look::kDisplay, static_cast<int>(side * 0.37f),
          look::kWhite)
        .bold = true;
    for (int i = 0; i < 3; ++i) {
        const float star = side * (i == 1 ? 0.163f : 0.124f);
        View& view =
            AddIcon(badge, "star" + std::to_string(i), Icon::Shape::Star, look::kWhite, star);
        view.anchorMin = view.anchorMax = {0.5f, 0};
        view.localPosition = {static_cast<float>(i - 1) * side * 0.187f,
                              side * (i == 1 ? 0.008f : 0.039f), 0};
    }
}

}  // namespace

}  // namespace topten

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
        topten::EngineOptions options;
        options.screenWidth = options.screenHeight = side;
        options.consoleLog = false;
        topten::Engine engine(std::move(options));
        topten::BuildIcon(engine.root(), static_cast<float>(side));
        topten::SoftwarePicture picture(side, side);
        std::string error;
        if (!picture.ok()) {
            error = picture.error();
        } else {
            picture.Draw(engine.root(), 0);
        }
        if (!error.empty() || !picture.SavePng(argv[2], &error)) {
            std::fprintf(stderr, "topten-icon: %s\n", error.c_str());
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}
