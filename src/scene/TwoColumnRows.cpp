// TwoColumnRows: one column or two.
#include "scene/TwoColumnRows.h"

#include "platform/View.h"
#include "scene/CardOrientation.h"

namespace topten {

namespace {

// Rearranges a card's rows when the screen changes shape. Start records the built layout, and Fit
// moves the rows only on a change but passes on the card's size every frame.
constexpr float kColumnGap = 40, kSideMargin = 60, kBottomMargin = 70;

}  // namespace

// Needs the card and the rows set beforehand: Fit does nothing while the recorded places and the
// rows differ in number.
void TwoColumnRows::Start() {
    builtSize_ = card ? card->size : Vec2{};
    for (const View* row : rows) {
        builtPlaces_.push_back(row->localPosition);
    }
}

void TwoColumnRows::Fit() {
    if (!card || rows.empty() || builtPlaces_.size() != rows.size()) {
        return;
    }
    const Vec2 screen = LocalExtent(view());
    const bool landscape = screen.x > screen.y && screen.y > 0;
    if (landscape != twoColumns_) {
        twoColumns_ = landscape;
        // Rounded up, so an odd row goes left: 7 rows stand as 4 and 3, and row index 4 becomes
        // place 0 on the right.
        const std::size_t half = (rows.size() + 1) / 2;
        const float rowWidth = rows.front()->size.x;
        const float firstTop = -builtPlaces_.front().y;
        // The first two rows set the spacing for all; y falls going down, so -200 and -330 give a
        // pitch of 130.
        const float pitch = rows.size() > 1 ? builtPlaces_.front().y - builtPlaces_[1].y : 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!landscape) {
                rows[i]->localPosition = builtPlaces_[i];
                continue;
            }
            const float side = i < half ? -1.0f : 1.0f;
            const auto place = static_cast<float>(i % half);
            rows[i]->localPosition = {side * (rowWidth + kColumnGap) / 2,
                                      -(firstTop + pitch * place), 0};
        }
        card->size = landscape ? Vec2{2 * rowWidth + kColumnGap + 2 * kSideMargin,
                                      firstTop + pitch * static_cast<float>(half) + kBottomMargin}
                               : builtSize_;
    }
    if (fit) {
        fit->cardSize = card->size;
    }
}

}  // namespace topten
