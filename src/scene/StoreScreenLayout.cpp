// StoreScreenLayout: the dimmed screen below the top bar and a card with the store's title.
#include "scene/StoreScreenLayout.h"

#include "scene/CanvasScaler.h"
#include "scene/LocalisedLabel.h"
#include "scene/SceneLook.h"
#include "screens/ScreenScript.h"

namespace topten {

ScreenScript& BuildStoreScreen(View& parent, float topBarHeight) {
    View& screenView = AddStretched(parent, "StoreScreen");
    View& shade = AddBand(screenView, "shade", topBarHeight, -6000);
    Paint(shade, look::kShade, 0, true);
    View& column = AddBand(screenView, "column", topBarHeight, 0);
    column.AddBehaviour<CenterColumn>().Fit();
    View& card = AddTopAnchored(column, "card", 80, {900, 640});
    Paint(card, look::kPanel, look::kCardRadius, true);
    View& title = AddTopAnchored(card, "storeTitleText", 50, {800, 100});
    Write(title, "", look::kDisplay, look::kHeadingSize, look::kInk).bold = true;
    title.AddBehaviour<LocalisedLabel>().field = &LanguageManager::storeText;
    View& coin = AddTopAnchored(card, "storeCoin", 200, {260, 260});
    coin.icon.emplace();
    coin.icon->shape = Icon::Shape::Coin;
    coin.icon->color = look::kCoin;
    ScreenScript& screen = screenView.AddBehaviour<ScreenScript>();
    screen.screenId = ScreenManager::ScreenID::StoreScreen;
    screenView.SetActive(false);
    return screen;
}

}  // namespace topten
