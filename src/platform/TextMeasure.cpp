// TextMeasure: the estimate used when no fonts are at hand.
#include "platform/TextMeasure.h"

#include "platform/Text.h"

namespace topten {

namespace {

// Estimates a line's width by adding up, for each code point, a share of the pixel size. Font name
// and boldness have no effect on the result.
constexpr float kCharacterWidth = 0.6f;
constexpr float kNarrowWidth = 0.33f;
constexpr float kWideWidth = 0.85f;
constexpr std::string_view kNarrow = "iIjlt.,:;'|! ";
constexpr std::string_view kWide[] = {"M", "W", "m", "w", "Ш", "Щ", "Ж", "Ю", "Æ", "Œ"};

float Share(const std::string& character) {
    // The size check keeps the first byte of a multi-byte character from being looked up as ASCII.
    if (character.size() == 1 && kNarrow.find(character[0]) != kNarrow.npos) {
        return kNarrowWidth;
    }
    for (std::string_view wide : kWide) {
        if (character == wide) {
            return kWideWidth;
        }
    }
    return kCharacterWidth;
}

}  // namespace

float EstimatedTextMeasure::Width(const std::string&, bool, int pixelSize, std::string_view utf8) {
    float width = 0;
    for (const std::string& character : SplitCharacters(utf8)) {
        // "Mi" at size 100 gives 85 + 33 = 118.
        width += Share(character) * static_cast<float>(pixelSize);
    }
    return width;
}

}  // namespace topten
