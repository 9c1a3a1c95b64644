// FittedLabel: a binary search over the font sizes, each tried by rendering the text, then the
// picture of the chosen size placed (or cut) inside the rect.
#include "FittedLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/View.h"

namespace topten {

namespace {

struct Rendered {
    SurfacePtr text;
    bool fits = false;
};

Rendered Render(FontLibrary& fonts, const TextLabel& label, int pixels, const Rect& rect) {
    Rendered rendered;
    TTF_Font* font = fonts.Face(label.font, label.bold, pixels);
    if (!font) {
        return rendered;
    }
    const SDL_Color white{255, 255, 255, 255};
    if (label.singleLine) {
        rendered.text.reset(TTF_RenderUTF8_Blended(font, label.text.c_str(), white));
    } else {
        TTF_SetFontWrappedAlign(font, label.align == TextLabel::Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                                      : label.align == TextLabel::Align::Right
                                          ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
        const auto wrap = static_cast<Uint32>(std::max(1.0f, std::floor(rect.width)));
        rendered.text.reset(TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), white, wrap));
    }
    rendered.fits = rendered.text && static_cast<float>(rendered.text->w) <= rect.width &&
                    static_cast<float>(rendered.text->h) <= rect.height;
    return rendered;
}

// How much of the room left over goes to the left of the text.
float Share(TextLabel::Align align) {
    return align == TextLabel::Align::Left ? 0 : align == TextLabel::Align::Right ? 1 : 0.5f;
}

Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void DrawFittedLabel(SDL_Renderer* renderer, FontLibrary& fonts, const View& view, Vec3 scale,
                     float alpha) {
    const TextLabel& label = *view.text;
    const float opacity = label.color.a * alpha;
    if (label.text.empty() || opacity <= 0) {
        return;
    }
    const Rect rect = ScreenRect(view);
    const float unit = std::abs(scale.y);
    int largest = std::max(1, static_cast<int>(std::lround(label.fontSize * unit)));
    int smallest = std::clamp(static_cast<int>(std::lround(label.minFontSize * unit)), 1, largest);
    Rendered best = Render(fonts, label, largest, rect);
    if (!best.fits) {
        // The largest size that fits, or the smallest when none does.
        Rendered small = Render(fonts, label, smallest, rect);
        best = std::move(small);
        while (best.fits && smallest < largest - 1) {
            const int middle = (smallest + largest) / 2;
            Rendered tried = Render(fonts, label, middle, rect);
            if (tried.fits) {
                smallest = middle;
                best = std::move(tried);
            } else {
                largest = middle;
            }
        }
    }
    if (!best.text) {
        return;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, best.text.get()));
    if (!texture) {
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), Byte(label.color.r), Byte(label.color.g),
                           Byte(label.color.b));
    SDL_SetTextureAlphaMod(texture.get(), Byte(opacity));
    const auto w = static_cast<float>(best.text->w), h = static_cast<float>(best.text->h);
    // A line too long keeps its end: the picture's left part is cut off at the rect.
    const float shown = std::min(w, std::floor(rect.width));
    const SDL_Rect source{static_cast<int>(w - shown), 0, static_cast<int>(shown),
                          static_cast<int>(h)};
    const float x = rect.x + (rect.width - shown) * Share(label.align);
    const SDL_FRect target{std::round(x), std::round(rect.y + (rect.height - h) / 2), shown, h};
    SDL_RenderCopyF(renderer, texture.get(), &source, &target);
}

}  // namespace topten
