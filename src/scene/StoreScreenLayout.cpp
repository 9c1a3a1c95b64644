// StoreScreenLayout: layout and look of the store overlay.
#include "scene/StoreScreenLayout.h"

#include "platform/View.h"
#include "rewards/RewardTexts.h"
#include "rewards/StoreScreen.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr Color kOfferCard{0.90f, 0.93f, 1.00f, 1};
constexpr Color kResting{0.55f, 0.58f, 0.68f, 1};

// The offer button greys out while the offer rests, so the countdown does not read as a control.
class OfferButtonLook : public Behaviour {
  public:
    void Update() override {
        View& button = view();
        button.image->color = button.button->interactable ? look::kGo : kResting;
    }
};

}  // namespace

StoreScreen& BuildStoreScreen(View& parent, int timeIntervalForRewardAd) {
    View& screen = AddStretched(parent, "StoreScreen");
    Paint(screen, look::kShade, 0, true);
    StoreScreen& store = screen.AddBehaviour<StoreScreen>();
    store.screenId = ScreenManager::ScreenID::StoreScreen;
    store.timeIntervalForRewardAd = timeIntervalForRewardAd;
    const RewardTexts texts;

    View& panel = screen.AddChild("panel");
    panel.size = {900, 1100};
    Paint(panel, look::kPanel, 40, true);
    store.storeText = &AddTopAnchored(panel, "storeText", 60, {800, 130});
    Write(*store.storeText, texts.storeText, look::kBold, 76, look::kInk);

    View& offer = AddTopAnchored(panel, "rewardOffer", 250, {760, 760});
    Paint(offer, kOfferCard, 36);
    View& coin = AddTopAnchored(offer, "coinImage", 60, {190, 190});
    Paint(coin, look::kCoin, 95);
    Write(AddStretched(coin, "coinCountText"), "+2", look::kBold, 76, look::kInk);
    store.watchAdText = &AddTopAnchored(offer, "watchAdText", 290, {680, 100});
    Write(*store.watchAdText, texts.watchAd, look::kBold, 56, look::kInk);
    store.get2CoinsText = &AddTopAnchored(offer, "get2CoinsText", 390, {680, 90});
    Write(*store.get2CoinsText, texts.get2Coins, look::kRegular, 46, look::kInk);

    View& timer = AddPanelButton(offer, "timerBtn", look::kGo, texts.playText, 0, 70, {440, 140},
                                 [&store] { store.ShowRwAdFromStore(); });
    store.timerBtn = &timer;
    timer.AddBehaviour<OfferButtonLook>();
    store.playText = timer.FindChild("timerBtnText");
    store.playText->name = "playText";
    store.playText->text->fontSize = 60;
    return store;
}

}  // namespace topten
