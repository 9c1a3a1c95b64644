// TtfTextMeasure: SDL_ttf's advance of the whole string, kerning included.
#include "TtfTextMeasure.h"

namespace topten {

float TtfTextMeasure::Width(const std::string& font, bool bold, int pixelSize,
                            std::string_view utf8) {
    TTF_Font* face = fonts_.Face(font, bold, pixelSize);
    const std::string text(utf8);
    int width = 0, height = 0;
    if (!face || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
        return fallback_.Width(font, bold, pixelSize, utf8);
    }
    return static_cast<float>(width);
}

}  // namespace topten
