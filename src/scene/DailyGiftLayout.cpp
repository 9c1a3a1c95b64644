// DailyGiftLayout: layout and look of the daily reward's pop-ups.
#include "scene/DailyGiftLayout.h"

#include <functional>
#include <utility>

#include "platform/View.h"
#include "rewards/DailyGiftManager.h"
#include "scene/LocalisedLabel.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

// Builds three hidden pop-ups from shared pieces and hands DailyGiftManager the views it works
// with. Each is a modal panel with a coin badge and one or two labels, and the offer and the final
// notice also have answer buttons. The labels start empty, while the button captions are bound to
// fields of LanguageManager. The button actions hold the manager by reference, so it must outlive
// them.
constexpr Vec2 kButton{300, 120};

View& AddLabel(View& panel, const char* name, float fromTop, float height, int fontSize,
               const char* font, Color color) {
    View& label = AddTopAnchored(panel, name, fromTop, {panel.size.x - 100, height});
    Write(label, "", font, fontSize, color);
    return label;
}

// A gold coin, with the count of the gift beside it when there is one.
void AddCoinBadge(View& panel, float fromTop, const char* count) {
    View& badge = AddTopAnchored(panel, "coinImage", fromTop, {360, 160});
    View& coin = AddIcon(badge, "coinIcon", Icon::Shape::Coin, look::kCoin, 160);
    // An empty count leaves the coin alone in its place; null is not allowed, as the first
    // character is read.
    if (*count) {
        coin.localPosition = {-70, 0, 0};
        View& text = AddStretched(badge, "coinCountText");
        // The badge's middle is at 180 and the coin's is 70 left of it, at 110; half the coin's
        // 160 puts its right edge at 190.
        KeepLabelBetween(text, 190, 0);  // right of the coin
        Write(text, count, look::kDisplay, look::kTitleSize, look::kAccentText).bold = true;
    }
}

// A pop-up button whose caption is one of the language's texts.
View& AddAnswerButton(View& panel, const char* name, Color color,
                      std::string LanguageManager::*text, float x, std::function<void()> onClick) {
    View& button = AddPanelButton(panel, name, color, "", x, 70, kButton, std::move(onClick));
    button.ChildAt(0).AddBehaviour<LocalisedLabel>().field = text;
    return button;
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
    // Two buttons 300 wide, centred at 170 and -170, leave a gap of 40 between them.
    manager.yesButton = &AddAnswerButton(offer, "yesBtn", look::kGo, &LanguageManager::yes, 170,
                                         [&manager] { manager.YesBtnClicked(); });
    // BindFontLabels finds this button by the name "noBtn" and takes its first child as the
    // caption, so both must stay as they are.
    AddAnswerButton(offer, "noBtn", look::kAccent, &LanguageManager::no, -170,
                    [&manager] { manager.NoBtnClicked(); });

    View& notice = AddModalPanel(canvas, "rewardCollectedFinal", {880, 640});
    manager.rewardCollectedFinal = notice.parent();
    manager.dailyReward2Text =
        &AddLabel(notice, "dailyReward2Text", 60, 130, 58, look::kBold, look::kInk);
    AddCoinBadge(notice, 230, "");
    AddAnswerButton(notice, "okBtn", look::kGo, &LanguageManager::ok, 0,
                    [&manager] { manager.CloseFinalRewardCollectPopUp(); });
}

}  // namespace topten
