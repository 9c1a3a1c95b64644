// TopBarLayout: the bar across the top of the safe area - settings, back and shop buttons and
// the coin counter - bound to the screen manager and the wallet.
#pragma once

namespace topten {

class CoinManager;
class ScreenManager;
class View;

inline constexpr float kTopBarHeight = 140;

// The bar's view covers its parent and takes no hits; the bar itself runs along its top.
View& BuildTopBar(View& parent, ScreenManager& screens, CoinManager& coins);

}  // namespace topten
