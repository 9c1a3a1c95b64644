// TextTextures: rendering a text with SDL_ttf and keeping its texture.
#include "TextTextures.h"

namespace topten {

namespace {

// Enough for every label of a tablet-sized screen twice over.
constexpr std::int64_t kTextPixelBudget = 8 << 20;

int WrappedAlign(TextLabel::Align align) {
    switch (align) {
        case TextLabel::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextLabel::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextLabel::Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), textures_(kTextPixelBudget) {}

const CachedTexture* TextTextures::Get(const TextLabel& label, int pixelSize, int wrapWidth) {
    TTF_Font* font = fonts_.Face(label.font, label.bold, pixelSize);
    if (!font || label.text.empty()) {
        return nullptr;
    }
    Key key{label.text, font, wrapWidth, label.align};
    if (const CachedTexture* cached = textures_.Find(key)) {
        return cached->texture ? cached : nullptr;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(label.align));
    SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), {255, 255, 255, 255},
                                                   static_cast<Uint32>(wrapWidth)));
    TexturePtr texture(text ? SDL_CreateTextureFromSurface(renderer_, text.get()) : nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Only a label whose size is changing is drawn scaled.
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    const int width = texture ? text->w : 0, height = texture ? text->h : 0;
    const CachedTexture& entry =
        textures_.Insert(std::move(key), std::move(texture), width, height);
    return entry.texture ? &entry : nullptr;
}

}  // namespace topten
