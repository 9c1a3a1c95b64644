// CollectCoinsLayout: a gift button below the play button, centred like it.
#include "scene/CollectCoinsLayout.h"

#include "scene/SceneLook.h"
#include "screens/HomeScreen.h"

namespace topten {

namespace {

// Builds the button hidden, with a gift icon at its left and the caption beside it, then hands the
// button and caption to the home screen, which needs both pointers.
constexpr float kRestY = -520;
constexpr Vec2 kSize{520, 150};

}  // namespace

void BuildCollectCoinsButton(View& column, HomeScreen& home) {
    View& button = AddButton(column, "collectCoinsBtn", look::kAccent, "", "collectCoinText", {});
    button.localPosition = {0, kRestY, 0};
    button.size = kSize;
    button.image->cornerRadius = kSize.y / 2;
    View& label = button.ChildAt(0);
    label.text->fontSize = 40;
    KeepLabelBetween(label, 140, 60);  // right of the gift
    View& gift =
        AddIcon(button, "giftIcon", Icon::Shape::Gift, look::ReadableOn(look::kAccent), 76);
    gift.anchorMin = gift.anchorMax = {0, 0.5f};
    gift.localPosition = {90, 0, 0};
    button.SetActive(false);
    home.collectCoinsBtn = &button;
    home.collectCoinText = &label;
}

}  // namespace topten
