// FittedLabel: the font size of a label that must keep to its rect (TextLabel::minFontSize above
// 0): the largest size from the label's own down to its minimum at which the text fits, wrapped
// at the rect's width or on one line. The search renders the text at a few sizes, so its answer is
// kept per label until the text, font, sizes or rect change; a frame of popping tiles redraws the
// question without searching again.
#pragma once

#include <string>
#include <unordered_map>

#include "FontLibrary.h"
#include "platform/Device.h"

namespace topten {

class View;
struct TextLabel;

class FittedSizes {
  public:
    explicit FittedSizes(FontLibrary& fonts) : fonts_(fonts) {}

    // The pixel size to draw `view`'s label at inside `rect`, between `smallest` and `largest`:
    // the smallest when even that does not fit.
    int SizeFor(const View& view, int largest, int smallest, const Rect& rect);

  private:
    struct Entry {
        std::string text, font;
        bool bold = false, singleLine = false;
        int largest = 0, smallest = 0, width = 0, height = 0;
        int size = 0;
    };

    bool Fits(const TextLabel& label, int pixels, int width, int height);

    FontLibrary& fonts_;
    // Keyed by the view only to find its last answer; the entry's own fields say whether it holds.
    std::unordered_map<const View*, Entry> entries_;
};

}  // namespace topten
