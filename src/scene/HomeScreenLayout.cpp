// HomeScreenLayout: title at the top, the logo badge, and the two buttons below the centre line,
// where the entry animation lets them rise from 500 units lower; in landscape the title and logo
// stand left of the buttons (HomeOrientation).
#include "scene/HomeScreenLayout.h"

#include <string>

#include "scene/CanvasScaler.h"
#include "scene/CollectCoinsLayout.h"
#include "scene/HomeOrientation.h"
#include "scene/LogoBadge.h"
#include "scene/SceneLook.h"
#include "screens/HomeScreen.h"

namespace topten {

namespace {

constexpr float kPlayRestY = -300;
constexpr Vec2 kPlaySize{600, 160};

void BuildTitle(View& column, HomeScreen& home) {
    View& title1 = AddTopAnchored(column, "title1Text", 220, {1000, 130});
    Write(title1, "", look::kDisplay, look::kTitleSize, look::kWhite).bold = true;
    View& title2 = AddTopAnchored(column, "title2Text", 350, {1000, 130});
    Write(title2, "", look::kDisplay, look::kTitleSize, look::kCoin).bold = true;
    home.title1Text = &title1;
    home.title2Text = &title2;
}

void BuildLogo(View& column, HomeScreen& home) {
    home.logoText = &AddLogoBadge(column, "logo", {0.5f, 0.5f}, {0, 220}, 380);
}

void BuildPlay(View& column, HomeScreen& home) {
    View& play =
        AddButton(column, "playBtn", look::kGo, "", "playText", [&home] { home.playBtnClick(); });
    play.localPosition = {0, kPlayRestY, 0};
    play.size = kPlaySize;
    play.image->cornerRadius = kPlaySize.y / 2;
    View& label = play.ChildAt(0);  // the label stays the first child
    label.text->fontSize = look::kHeadingSize;
    KeepLabelBetween(label, 170, 98);           // right of the symbol, a little right of the middle
    label.text->minFontSize = look::kBodySize;  // a long word shrinks to fit
    View& icon = AddIcon(play, "playIcon", Icon::Shape::Play, look::kWhite, 70);
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.localPosition = {110, 0, 0};
    home.playBtn = &play;
}

}  // namespace

HomeScreen& BuildHomeScreen(View& parent) {
    View& screen = AddStretched(parent, "HomeScreen");
    View& column = screen.AddChild("column");
    CenterColumn& centred = column.AddBehaviour<CenterColumn>();
    centred.Fit();
    HomeScreen& home = screen.AddBehaviour<HomeScreen>();
    home.screenId = ScreenManager::ScreenID::HomeScreen;
    // Two areas that HomeOrientation places side by side when the screen lies on its side.
    View& brand = AddStretched(column, "brandArea");
    BuildTitle(brand, home);
    BuildLogo(brand, home);
    View& buttons = AddStretched(column, "buttonsArea");
    BuildPlay(buttons, home);
    BuildCollectCoinsButton(buttons, home);
    HomeOrientation& orientation = screen.AddBehaviour<HomeOrientation>();
    orientation.brandArea = &brand;
    orientation.buttonsArea = &buttons;
    orientation.column = &centred;
    orientation.Fit();
    // Shown at load under the splash, so its start (the day check and the first entry animation)
    // is over before the splash hands over.
    return home;
}

}  // namespace topten
