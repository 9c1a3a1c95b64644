// GamePlayBottomArea: where the gameplay screen's lower part sits, below the answer rows: the
// input line with the submit button, the power-up buttons, and the on-screen keyboard, in pixels
// from the top of the 1080 x 1920 reference screen.
#pragma once

namespace topten::bottom {

inline constexpr float kScreenHeight = 1920;
inline constexpr float kTop = 1230;  // the answer rows end just above
inline constexpr float kInputTop = 1238, kInputHeight = 92;
inline constexpr float kPowerUpsTop = 1342, kPowerUpsHeight = 88;
inline constexpr float kKeyboardTop = 1442, kKeyboardHeight = 470;
inline constexpr float kSideMargin = 20;

}  // namespace topten::bottom
