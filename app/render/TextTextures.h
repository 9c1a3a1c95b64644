// TextTextures: each label's text rendered once per font, size and wrap width into a white
// texture (the renderer tints it and sets its alpha when drawing), kept until it has not been
// drawn for a while.
#pragma once

#include <SDL.h>

#include <string>
#include <tuple>

#include "FontLibrary.h"
#include "TextureCache.h"
#include "platform/View.h"

namespace topten {

class TextTextures {
  public:
    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts);

    // The label's text at `pixelSize`, wrapped at `wrapWidth` pixels; null when there is no
    // usable font or nothing to draw.
    const CachedTexture* Get(const TextLabel& label, int pixelSize, int wrapWidth);
    void EndFrame() { textures_.EndFrame(); }

  private:
    using Key = std::tuple<std::string, TTF_Font*, int, TextLabel::Align>;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextureCache<Key> textures_;
};

}  // namespace topten
