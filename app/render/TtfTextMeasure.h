// TtfTextMeasure: the engine's text measure from the fonts the renderer draws with, so the
// core's layout and the picture agree to the pixel.
#pragma once

#include "FontLibrary.h"
#include "platform/TextMeasure.h"

namespace topten {

class TtfTextMeasure : public TextMeasure {
  public:
    float Width(const std::string& font, bool bold, int pixelSize, std::string_view utf8) override;

  private:
    FontLibrary fonts_;
    EstimatedTextMeasure fallback_;  // when no font file could be opened
};

}  // namespace topten
