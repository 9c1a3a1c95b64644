// DailyGiftLayout: layout and look of the daily reward's pop-ups.
#include "scene/DailyGiftLayout.h"

#include "platform/View.h"
#include "rewards/DailyGiftManager.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

constexpr Vec2 kButton{300, 120};

View& AddLabel(View& panel, const char* name, float fromTop, float height, int fontSize,
               const char* font, Color color) {
    View& label = AddTopAnchored(panel, name, fromTop, {panel.size.x - 100, height});
    Write(label, "", font, fontSize, color);
    return label;
}

// A gold coin with its count, the pop-ups' picture of the gift.
void AddCoinBadge(View& panel, float fromTop, const char* count) {
    View& coin = AddTopAnchored(panel, "coinImage", fromTop, {150, 150});
    Paint(coin, look::kCoin, 75);
    Write(AddStretched(coin, "coinCountText"), count, look::kBold, 60, look::kInk);
}

}  // namespace

void BuildDailyGiftPopUps(View& canvas, DailyGiftManager& manager) {
    View& loading = AddModalPanel(canvas, "rewardLoadingPopUp", {820, 420});
    manager.rewardLoadingPopUp = loading.parent();
    AddCoinBadge(loading, 60, "");
    manager.dailyRewardLoadingText =
        &AddLabel(loading, "dailyRewardLoadingText", 250, 110, 52, look::kBold, look::kInk);

    View& offer = AddModalPanel(canvas, "rewardPopUpForMore", {880, 900});
    manager.rewardPopUpForMore = offer.parent();
    manager.dailyReward1Text =
        &AddLabel(offer, "dailyReward1Text", 60, 130, 58, look::kBold, look::kInk);
    AddCoinBadge(offer, 220, "+2");
    manager.dailyRewardMsgText =
        &AddLabel(offer, "dailyRewardMsgText", 420, 200, 44, look::kRegular, look::kInk);
    manager.yesButton = &AddPanelButton(offer, "yesBtn", look::kGo, "Yes", 170, 70, kButton,
                                        [&manager] { manager.YesBtnClicked(); });
    AddPanelButton(offer, "noBtn", look::kAccent, "No", -170, 70, kButton,
                   [&manager] { manager.NoBtnClicked(); });

    View& notice = AddModalPanel(canvas, "rewardCollectedFinal", {880, 640});
    manager.rewardCollectedFinal = notice.parent();
    manager.dailyReward2Text =
        &AddLabel(notice, "dailyReward2Text", 60, 130, 58, look::kBold, look::kInk);
    AddCoinBadge(notice, 230, "");
    AddPanelButton(notice, "okBtn", look::kGo, "OK", 0, 70, kButton,
                   [&manager] { manager.CloseFinalRewardCollectPopUp(); });
}

View& BuildCollectCoinsButton(View& homeScreen, DailyGiftManager& manager) {
    View& button = AddButton(homeScreen, "collectCoinsBtn", look::kCoin, "Collect 2\nCoins",
                             "collectCoinsText", [&manager] { manager.GetRewards(); });
    button.anchorMin = button.anchorMax = {0.5f, 0};
    button.localPosition = {0, 420, 0};
    button.size = {420, 200};
    button.image->cornerRadius = 50;
    button.FindChild("collectCoinsText")->text->color = look::kInk;
    manager.collectCoinsBtn = &button;
    return button;
}

}  // namespace topten
