// TextTextures: rendering a text with SDL_ttf into the atlas.
#include "TextTextures.h"

namespace topten {

namespace {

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

TextTextures::TextTextures(TextureAtlas& atlas, FontLibrary& fonts)
    : atlas_(atlas), fonts_(fonts) {}

const TextPlace* TextTextures::Get(const TextLabel& label, int pixelSize, int wrapWidth) {
    TTF_Font* font = fonts_.Face(label.font, label.bold, pixelSize);
    if (!font || label.text.empty()) {
        return nullptr;
    }
    atlas_.ForgetIfStartedOver(texts_);
    // A text on one line that fits looks the same at any wrap width that holds it: one entry
    // serves them all, so a label whose width changes (scaling) keeps finding it.
    Key key{label.text, font, pixelSize, 0, label.align};
    if (auto oneLine = texts_.find(key);
        oneLine != texts_.end() && (wrapWidth == 0 || oneLine->second.place.w <= wrapWidth)) {
        return oneLine->second.place.w > 0 ? &oneLine->second : nullptr;
    }
    std::get<3>(key) = wrapWidth;
    if (auto cached = texts_.find(key); cached != texts_.end()) {
        return cached->second.place.w > 0 ? &cached->second : nullptr;
    }
    int width = 0;
    if (label.text.find('\n') == std::string::npos &&
        TTF_SizeUTF8(font, label.text.c_str(), &width, nullptr) == 0 && width <= wrapWidth) {
        std::get<3>(key) = 0;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(label.align));
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(
        font, label.text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(std::get<3>(key))));
    // SDL_ttf's blended text is already ARGB8888: a large text is not copied again.
    SurfacePtr text =
        rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888
            ? SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0))
            : std::move(rendered);
    std::optional<SDL_Rect> place;
    if (text && SDL_LockSurface(text.get()) == 0) {
        place = atlas_.Add(text->pixels, text->pitch, text->w, text->h);
        SDL_UnlockSurface(text.get());
    }
    atlas_.ForgetIfStartedOver(texts_);  // adding may have started it over
    TextPlace& entry = texts_[std::move(key)] = {place.value_or(SDL_Rect{}), atlas_.generation()};
    return entry.place.w > 0 ? &entry : nullptr;
}

}  // namespace topten
