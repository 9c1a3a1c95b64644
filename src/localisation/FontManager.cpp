// FontManager: the saved fonts and the two branches of the update.
#include "localisation/FontManager.h"

#include "data/GameDataManager.h"
#include "platform/View.h"

namespace topten {

namespace {

// The font a label carries now; empty for a missing label.
std::string FontOf(const View* label) {
    // A label without a text part counts as missing. The result is a copy, so it keeps the old
    // font when UpdateFonts later writes a new one into the label.
    return label && label->text ? label->text->font : std::string();
}

// The first label speaks for its whole list: UpdateFonts puts this one font back on every element,
// so the labels of a list should start with the same font.
std::string FontOfFirst(const std::vector<View*>& labels) {
    return labels.empty() ? std::string() : FontOf(labels.front());
}

}  // namespace

// Clears the shared pointer only while it still points here, so that destroying one manager does
// not unregister another.
FontManager::~FontManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Has to run while the labels still carry their scene fonts. After a switch to the alternatives it
// would save those as the originals, and English could no longer bring the old ones back.
void FontManager::Start() {
    ClaimInstance(instance, this);
    playBtnOriginal = FontOf(playBtnText);
    collectCoinOriginal = FontOf(collectCoinText);
    title1Font = FontOf(title1Txt);
    titlePackOriginal = FontOf(titlePackTxt);
    shortQusFonts = FontOfFirst(questionsTexts);
    howToPlayOriginal = FontOf(howToPlayText);
    settingTitleOriginal = FontOf(settingTitleTxt);
    musicAndOtherOriginal = FontOf(musicText);
    storeItemOriginal = FontOfFirst(storeItems);
    storeItemTitleOriginal = FontOfFirst(storeItemsTitles);
    reQOriginal = FontOf(reQusText);
    reAnsOriginal = FontOfFirst(reAnsText);
    nextBtnOriginal = FontOf(nextBtn);
    rateFontOriginal = FontOf(rateLevel);
    dailyRwLoadOriginal = FontOf(dailyLoadingMsg);
    dailyOriginal = FontOf(dailyMsg1);
    dailyNormalOriginal = FontOf(noTxt);
    helpOriginal = FontOf(helpTitle);
    helpTextOriginal = FontOf(helpText);
    qusOriginal = FontOf(questionGameText);
    inputOriginal = FontOf(inputText);
}

// Built anew on each call, so it uses the label pointers as they are now. The font pointers lead
// to members of this object and must not outlive it. Where rows share a saved font, the label read
// in Start decides: soundText goes back to the font of musicText.
std::vector<FontManager::Row> FontManager::Rows() const {
    return {
        {{playBtnText}, &fontAssetTMPOther, &playBtnOriginal},
        {{collectCoinText}, &fontStyleOtherBold, &collectCoinOriginal},
        {{title1Txt}, &fontAssetTMPOtherBold, &title1Font},
        {{titlePackTxt}, &fontStyleOtherBold, &titlePackOriginal},
        {questionsTexts, &fontStyleOther, &shortQusFonts},
        {{settingTitleTxt}, &fontAssetTMPOtherBold, &settingTitleOriginal},
        {{musicText}, &fontAssetTMPOther, &musicAndOtherOriginal},
        {{soundText}, &fontAssetTMPOther, &musicAndOtherOriginal},
        {{LangText}, &fontAssetTMPOther, &musicAndOtherOriginal},
        {{langTitleText}, &fontAssetTMPOtherBold, &musicAndOtherOriginal},
        {{howToPlayText, quitText}, &fontStyleOther, &howToPlayOriginal},
        {{storeTitleTxt}, &fontAssetTMPOtherBold, &settingTitleOriginal},
        {storeItems, &fontAssetTMPOther, &storeItemOriginal},
        {storeItemsTitles, &fontStyleOtherBold, &storeItemTitleOriginal},
        {{reQusText}, &fontStyleOtherBold, &reQOriginal},
        {reAnsText, &fontStyleOther, &reAnsOriginal},
        {{nextBtn}, &fontAssetTMPOther, &nextBtnOriginal},
        {{rateLevel}, &fontStyleOther, &rateFontOriginal},
        {{dailyLoadingMsg}, &fontStyleOtherBold, &dailyRwLoadOriginal},
        {{dailyMsg1}, &fontStyleOtherBold, &dailyOriginal},
        {{dailyMsg2}, &fontStyleOtherBold, &dailyOriginal},
        {{noTxt}, &fontStyleOther, &dailyNormalOriginal},
        {{yesTxt}, &fontStyleOther, &dailyNormalOriginal},
        {{simpleMsg}, &fontStyleOtherBold, &dailyOriginal},
        {{helpTitle}, &fontStyleOtherBold, &helpOriginal},
        {{helpText}, &fontStyleOther, &helpTextOriginal},
        {{questionGameText}, &fontStyleOtherBold, &qusOriginal},
        {{inputText}, &fontStyleOther, &inputOriginal},
    };
}

void FontManager::UpdateFonts() {
    // Reads the stored index, so a new language must be stored before this call.
    const bool english = GameDataManager::GetCurrentLangageIndex() == 0;
    for (const Row& row : Rows()) {
        const std::string& font = english ? *row.saved : *row.other;
        for (View* label : row.labels) {
            // Labels the scene does not have are skipped.
            if (label && label->text) {
                label->text->font = font;
            }
        }
    }
}

}  // namespace topten
