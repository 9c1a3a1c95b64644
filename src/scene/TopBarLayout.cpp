// TopBarLayout: settings and back share the left place (one of them shows at a time), shop sits
// on the right with the coin counter beside it.
#include "scene/TopBarLayout.h"

#include <utility>

#include "data/CoinManager.h"
#include "scene/SceneLook.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

constexpr float kTopButton = 110;
constexpr float kTopButtonInset = 90;  // from the screen's side to the button's centre
// A finger-sized target even at the gameplay screen's 0.6 drawing scale.
constexpr float kTopButtonHitPadding = (look::kTargetSize / 0.6f - kTopButton) / 2;

View& AddTopBarButton(View& bar, const char* name, Icon::Shape shape, float anchorX, float x,
                      std::function<void()> onClick) {
    View& button = AddIconButton(bar, name, shape, look::kAccent, kTopButton, std::move(onClick));
    button.anchorMin = button.anchorMax = {anchorX, 0.5f};
    button.localPosition = {x, 0, 0};
    button.button->hitPadding = {kTopButtonHitPadding, kTopButtonHitPadding};
    return button;
}

}  // namespace

View& BuildTopBar(View& parent, ScreenManager& screens, CoinManager& coins) {
    View& area = AddStretched(parent, "TopBar");
    View& bar = area.AddChild("bar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.size = {0, kTopBarHeight};
    View& fill = AddStretched(bar, "barFill", {-6000, 0});  // to the screen's edges
    fill.size.y = 6000;
    fill.localPosition = {0, 3000, 0};  // and up beyond a notch
    Paint(fill, look::kTopBar);

    screens.settingBtn =
        &AddTopBarButton(bar, "settingBtn", Icon::Shape::Settings, 0, kTopButtonInset,
                         [&screens] { screens.ShowSettingScreen(); });
    screens.backBtn = &AddTopBarButton(bar, "backBtn", Icon::Shape::Back, 0, kTopButtonInset,
                                       [&screens] { screens.OnBackButtonClick(); });
    screens.backBtn->SetActive(false);
    screens.shopBtn = &AddTopBarButton(bar, "shopBtn", Icon::Shape::Shop, 1, -kTopButtonInset,
                                       [&screens] { screens.ShowStoreScreen(); });

    View& panel = bar.AddChild("coinPanel");
    panel.anchorMin = panel.anchorMax = {1, 0.5f};
    panel.localPosition = {-300, 0, 0};
    panel.size = {240, 86};
    Paint(panel, look::kBackground, 43);
    View& icon = AddIcon(panel, "coinIcon", Icon::Shape::Coin, look::kCoin, 64);
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.localPosition = {46, 0, 0};
    View& counter = AddStretched(panel, "coinValueTextTop");
    KeepLabelBetween(counter, 86, 20);  // right of the coin
    Write(counter, "0", look::kBold, 48, look::kWhite);
    coins.coinValueTextTop = &counter;
    return area;
}

}  // namespace topten
