// TextMeasure: how wide a text is drawn on one line, for layout that has to fit what the player
// sees (the letter tiles advance by their glyphs' widths). The front-ends hand the engine one
// that asks the renderer's fonts; without one the engine estimates from the font size, which is
// enough for tests and keeps the core free of font files.
#pragma once

#include <string>
#include <string_view>

namespace topten {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // The advance width in pixels of `utf8` on one line in the scene font `font` (bold or not)
    // at `pixelSize`.
    virtual float Width(const std::string& font, bool bold, int pixelSize,
                        std::string_view utf8) = 0;
};

// Six tenths of the size per character, a third for the narrow ones ("i", "l", "." ...) and
// more for the widest ("M", "W", "Ж" ...).
class EstimatedTextMeasure : public TextMeasure {
  public:
    float Width(const std::string& font, bool bold, int pixelSize, std::string_view utf8) override;
};

}  // namespace topten
