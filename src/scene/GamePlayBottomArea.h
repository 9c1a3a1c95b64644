// GamePlayBottomArea: where the gameplay screen's lower part sits, below the answer rows: the
// input line with the submit button, the power-up buttons, and the on-screen keyboard, in pixels
// from the top of the 1080 x 1920 reference screen. The part keeps to the bottom of the screen, in
// thumb reach on a taller phone; the answer rows above it spread over the height between.
#pragma once

#include "platform/View.h"

namespace topten::bottom {

inline constexpr float kScreenHeight = 1920;
inline constexpr float kTop = 1160;  // the answer rows end just above
inline constexpr float kInputTop = 1168, kInputHeight = 92;
inline constexpr float kPowerUpsTop = 1272, kPowerUpsHeight = 88;
// Four rows of keys 45 dp apart on a 360 dp wide phone.
inline constexpr float kKeyboardTop = 1372, kKeyboardHeight = 540;
inline constexpr float kSideMargin = 20;

// Places `view` (horizontally at `x`) with its top edge where the reference screen has it at
// `top`, measured from the screen's bottom.
inline void PlaceFromBottom(View& view, float top, float x = 0) {
    view.anchorMin = view.anchorMax = {0.5f, 0};
    view.pivot = {0.5f, 1};
    view.localPosition = {x, kScreenHeight - top, 0};
}

}  // namespace topten::bottom
