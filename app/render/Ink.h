// Ink: the texture plain shapes are drawn from. On a GPU every change between drawing with a
// texture and without one, between textures or between blend modes starts a new draw state, and
// Mesa's llvmpipe keeps every state of a frame (~37 KB each) until the frame is shown: the
// gameplay screen's fills between its labels held over 5 MB that way. Drawn as tinted copies of
// a white block of the labels' atlas, a run of fills, shapes and labels stays in one state.
#pragma once

#include <SDL.h>

namespace topten {

struct Ink {
    SDL_Texture* texture = nullptr;  // null: shapes are drawn untextured
    SDL_Rect white{};                // opaque white all round, so smooth scaling stays white
    SDL_FPoint centre{};             // the middle of `white` in texture coordinates
};

}  // namespace topten
