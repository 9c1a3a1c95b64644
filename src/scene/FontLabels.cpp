// FontLabels: the scene's own faces are Comfortaa for titles and buttons and Noto Sans for the
// rest; every language but English shows the titles and buttons in Noto Sans Display instead,
// and the body labels in Noto Sans. All of them cover the twelve languages' letters.
#include "scene/FontLabels.h"

#include "gameplay/GamePlayManager.h"
#include "localisation/FontManager.h"
#include "localisation/LanguageManager.h"
#include "platform/View.h"
#include "rewards/DailyGiftManager.h"
#include "rewards/StoreScreen.h"
#include "screens/HomeScreen.h"
#include "screens/LevelCompleteScreen.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/SettingScreen.h"

namespace topten {

void BindFontLabels(FontManager& fonts, const LanguageManager& screens,
                    const GamePlayManager& gamePlay, const DailyGiftManager& dailyGift) {
    fonts.fontStyleOther = "NotoSans-Regular";
    fonts.fontStyleOtherBold = "NotoSans-Bold";
    fonts.fontAssetTMPOther = "NotoSansDisplay-Regular";
    fonts.fontAssetTMPOtherBold = "NotoSansDisplay-Bold";

    const HomeScreen& home = *screens.homeScreen;
    fonts.playBtnText = home.playBtn ? &home.playBtn->ChildAt(0) : nullptr;
    fonts.collectCoinText = home.collectCoinText;
    fonts.title1Txt = home.title1Text;

    const LevelSelectionScreen& levels = *screens.levelSelectionScreen;
    fonts.titlePackTxt = levels.packNumberText;
    fonts.questionsTexts.clear();
    for (View* row : levels.levelRows) {
        fonts.questionsTexts.push_back(row->Find("questionText"));
    }
    fonts.reQusText = levels.questionText;
    fonts.reAnsText = levels.answersText;

    const SettingScreen& settings = *screens.settingScreen;
    fonts.settingTitleTxt = settings.settingsTitleText;
    fonts.musicText = settings.musicText;
    fonts.soundText = settings.soundText;
    fonts.LangText = settings.languagesText;
    fonts.langTitleText = settings.languagePopUpTitleText;
    fonts.howToPlayText = settings.howToPlayText;
    fonts.quitText = settings.quitText;
    fonts.helpTitle = settings.howToPlayTextPopUp;
    fonts.helpText = settings.howToPlayMsgText;

    // The store's one offer: its button's caption is the item, its two lines the titles.
    const StoreScreen& store = *screens.storeScreen;
    fonts.storeTitleTxt = store.storeText;
    fonts.storeItems = {store.playText};
    fonts.storeItemsTitles = {store.watchAdText, store.get2CoinsText};

    // The daily reward's pop-ups; their message line is the simple message.
    fonts.dailyLoadingMsg = dailyGift.dailyRewardLoadingText;
    fonts.dailyMsg1 = dailyGift.dailyReward1Text;
    fonts.dailyMsg2 = dailyGift.dailyReward2Text;
    fonts.simpleMsg = dailyGift.dailyRewardMsgText;
    const View* offer = dailyGift.rewardPopUpForMore;
    View* no = offer ? offer->Find("noBtn") : nullptr;
    fonts.noTxt = no && no->ChildCount() > 0 ? &no->ChildAt(0) : nullptr;
    View* yes = dailyGift.yesButton;
    fonts.yesTxt = yes && yes->ChildCount() > 0 ? &yes->ChildAt(0) : nullptr;

    fonts.nextBtn = screens.levelCompleteScreen->nextText;
    fonts.rateLevel = screens.levelCompleteScreen->rateMessage;
    fonts.questionGameText = gamePlay.questionText;
    fonts.inputText = gamePlay.newInputText;
}

}  // namespace topten
