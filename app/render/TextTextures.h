// TextTextures: each label's text rendered once per font, size and wrap width, in white, into
// the atlas (the renderer tints it and sets its alpha when drawing), kept until the atlas starts
// over.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "FontLibrary.h"
#include "TextureAtlas.h"
#include "platform/View.h"

namespace topten {

struct TextPlace {
    SDL_Rect place{};  // in the atlas; empty when the text draws nothing
    std::uint64_t generation = 0;
};

class TextTextures {
  public:
    TextTextures(TextureAtlas& atlas, FontLibrary& fonts);

    // The label's text at `pixelSize`, wrapped at `wrapWidth` pixels; null when there is no
    // usable font or nothing to draw.
    const TextPlace* Get(const TextLabel& label, int pixelSize, int wrapWidth);

  private:
    // Text, face, pixel size, wrap width (0: one line), alignment.
    using Key = std::tuple<std::string, TTF_Font*, int, int, TextLabel::Align>;

    TextureAtlas& atlas_;
    FontLibrary& fonts_;
    std::map<Key, TextPlace> texts_;
};

}  // namespace topten
