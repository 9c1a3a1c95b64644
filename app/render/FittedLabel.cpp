// FittedLabel: a binary search over the font sizes, each tried by measuring the text as SDL_ttf
// lays it out.
#include "FittedLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "SdlHandles.h"
#include "platform/View.h"

namespace topten {

bool FittedSizes::Fits(const TextLabel& label, int pixels, int width, int height) {
    TTF_Font* font = fonts_.Face(label.font, label.bold, pixels);
    if (!font) {
        return false;
    }
    int w = 0, h = 0;
    if (label.singleLine) {
        if (TTF_SizeUTF8(font, label.text.c_str(), &w, &h) != 0) {
            return false;
        }
    } else {
        // Lines break between words only: a word wider than the rect would be broken apart.
        std::size_t start = 0;
        while (start < label.text.size()) {
            const std::size_t end =
                std::min(label.text.find_first_of(" \n", start), label.text.size());
            const std::string word = label.text.substr(start, end - start);
            if (!word.empty() && (TTF_SizeUTF8(font, word.c_str(), &w, &h) != 0 || w > width)) {
                return false;
            }
            start = end + 1;
        }
        // Wrapped texts are measured as they will be drawn: the line breaks are SDL_ttf's.
        const SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(
            font, label.text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(width)));
        if (!text) {
            return false;
        }
        w = text->w;
        h = text->h;
    }
    return w <= width && h <= height;
}

int FittedSizes::SizeFor(const View& view, int largest, int smallest, const Rect& rect) {
    const TextLabel& label = *view.text;
    const int width = std::max(1, static_cast<int>(std::floor(rect.width)));
    const int height = static_cast<int>(std::floor(rect.height));
    Entry& entry = entries_[&view];
    if (entry.text == label.text && entry.font == label.font && entry.bold == label.bold &&
        entry.singleLine == label.singleLine && entry.largest == largest &&
        entry.smallest == smallest && entry.width == width && entry.height == height) {
        return entry.size;
    }
    int size = largest;
    if (!Fits(label, largest, width, height)) {
        // The largest size that fits, or the smallest when none does.
        size = smallest;
        if (Fits(label, smallest, width, height)) {
            int above = largest;  // known not to fit
            while (size < above - 1) {
                const int middle = (size + above) / 2;
                if (Fits(label, middle, width, height)) {
                    size = middle;
                } else {
                    above = middle;
                }
            }
        }
    }
    entry = {label.text, label.font, label.bold, label.singleLine, largest, smallest,
             width,      height,     size};
    return size;
}

}  // namespace topten
