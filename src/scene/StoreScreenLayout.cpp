// StoreScreenLayout: the dimmed screen below the top bar and the store's card with its offer,
// scaled up in landscape (CardOrientation) and a little tighter there (LandscapeOffer).
#include "scene/StoreScreenLayout.h"

#include "platform/Behaviour.h"
#include "platform/View.h"
#include "rewards/StoreScreen.h"
#include "scene/CanvasScaler.h"
#include "scene/CardOrientation.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr Color kOfferCard{0.90f, 0.93f, 1.00f, 1};
constexpr float kCardTop = 80;
constexpr Vec2 kCardSize{900, 1080};
constexpr Vec2 kOfferSize{780, 800};
constexpr float kButtonFromBottom = 70;
// What the offer gives up on a screen on its side, half above its button and half below.
constexpr float kLandscapeTrim = 60;

// On a screen on its side, where the card is scaled to the height (CardOrientation), the offer
// gives up part of the room around its button, so the shorter card scales further and the
// button is a fingertip tall on a 390-pixel-tall phone too. Ahead of the scaling, every frame.
class LandscapeOffer : public Behaviour {
  public:
    View* card = nullptr;
    View* offer = nullptr;
    View* button = nullptr;
    CardOrientation* fit = nullptr;

    void Update() override {
        const Vec2 screen = LocalExtent(view());
        const float trim = screen.x > screen.y ? kLandscapeTrim : 0;
        card->size.y = kCardSize.y - trim;
        offer->size.y = kOfferSize.y - trim;
        button->localPosition.y = kButtonFromBottom - trim / 2;
        fit->cardSize = card->size;
    }
};

View& AddCaption(View& parent, const char* name, float fromTop, float height, const char* font,
                 int fontSize) {
    // The width comes from the parent's own size, so the parent must be sized first: 820 on the
    // card, 700 on the offer.
    View& label = AddTopAnchored(parent, name, fromTop, {parent.size.x - 80, height});
    Write(label, "", font, fontSize, look::kInk);
    return label;
}

}  // namespace

StoreScreen& BuildStoreScreen(View& parent, float topBarHeight, int timeIntervalForRewardAd) {
    View& screenView = AddStretched(parent, "StoreScreen");
    View& column = AddOverlayColumn(screenView, topBarHeight);
    StoreScreen& store = screenView.AddBehaviour<StoreScreen>();
    store.screenId = ScreenManager::ScreenID::StoreScreen;
    store.timeIntervalForRewardAd = timeIntervalForRewardAd;

    View& card = AddTopAnchored(column, "card", kCardTop, kCardSize);
    Paint(card, look::kPanel, look::kCardRadius, true);
    store.storeText = &AddCaption(card, "storeText", 50, 100, look::kDisplay, look::kHeadingSize);
    store.storeText->text->bold = true;

    View& offer = AddTopAnchored(card, "rewardOffer", 210, kOfferSize);
    Paint(offer, kOfferCard, look::kCardRadius);
    View& coin = AddIcon(offer, "storeCoin", Icon::Shape::Coin, look::kCoin, 240);
    coin.anchorMin = coin.anchorMax = {0.5f, 1};
    coin.pivot = {0.5f, 1};
    coin.localPosition = {0, -50, 0};
    store.watchAdText = &AddCaption(offer, "watchAdText", 320, 100, look::kBold, 56);
    store.get2CoinsText =
        &AddCaption(offer, "get2CoinsText", 420, 90, look::kRegular, look::kBodySize);

    // The button fades while the offer rests, so the countdown does not read as a control.
    View& timer = AddButton(offer, "timerBtn", look::kGo, "", "playText",
                            [&store] { store.ShowRwAdFromStore(); });
    timer.anchorMin = timer.anchorMax = {0.5f, 0};
    timer.pivot = {0.5f, 0};
    timer.localPosition = {0, kButtonFromBottom, 0};
    timer.size = {460, 150};
    timer.image->cornerRadius = 75;
    store.timerBtn = &timer;
    store.playText = timer.FindChild("playText");
    store.playText->text->fontSize = look::kHeadingSize;
    LandscapeOffer& compact = screenView.AddBehaviour<LandscapeOffer>();
    CardOrientation& orientation = screenView.AddBehaviour<CardOrientation>();
    compact.card = &card;
    compact.offer = &offer;
    compact.button = &timer;
    compact.fit = &orientation;
    orientation.card = &card;
    orientation.cardSize = kCardSize;
    orientation.fromTop = kCardTop;
    orientation.topBarHeight = topBarHeight;
    orientation.column = column.GetBehaviour<CenterColumn>();
    screenView.SetActive(false);
    return store;
}

}  // namespace topten
