// FontManager: gives a fixed set of labels across the screens the alternative fonts whenever the
// language is anything but English, and puts back the fonts they carried when the game started
// whenever it is English. Plain labels take the `fontStyleOther` pair, rich labels (titles and
// buttons) the `fontAssetTMPOther` pair; each pair has a regular and a bold cut. The answer
// tiles of English take `fontStyleOther` too.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class FontManager : public Behaviour {
  public:
    static inline FontManager* instance = nullptr;

    // Scene settings: the alternative fonts (face names)...
    std::string fontStyleOther;
    std::string fontStyleOtherBold;
    std::string fontAssetTMPOther;
    std::string fontAssetTMPOtherBold;
    // ...and the labels, in the order both branches of UpdateFonts visit them.
    View* playBtnText = nullptr;
    View* collectCoinText = nullptr;
    View* title1Txt = nullptr;
    View* titlePackTxt = nullptr;
    std::vector<View*> questionsTexts;
    View* settingTitleTxt = nullptr;
    View* musicText = nullptr;
    View* soundText = nullptr;
    View* LangText = nullptr;
    View* langTitleText = nullptr;
    View* howToPlayText = nullptr;
    View* quitText = nullptr;  // the desktop window's quit row: as the how-to-play row
    View* storeTitleTxt = nullptr;
    std::vector<View*> storeItems;
    std::vector<View*> storeItemsTitles;
    View* reQusText = nullptr;
    std::vector<View*> reAnsText;
    View* nextBtn = nullptr;
    View* rateLevel = nullptr;
    View* dailyLoadingMsg = nullptr;
    View* dailyMsg1 = nullptr;
    View* dailyMsg2 = nullptr;
    View* noTxt = nullptr;
    View* yesTxt = nullptr;
    View* simpleMsg = nullptr;
    View* helpTitle = nullptr;
    View* helpText = nullptr;
    View* questionGameText = nullptr;
    View* inputText = nullptr;

    ~FontManager() override;

    // Registers the instance and records the labels' fonts as the scene set them.
    void Start() override;
    // The stored language's fonts on every listed label: index 0 the saved ones, any other
    // index (also one outside 0-11) the alternatives.
    void UpdateFonts();

  private:
    struct Row {
        std::vector<View*> labels;
        const std::string* other;
        const std::string* saved;
    };
    std::vector<Row> Rows() const;

    // The fonts the labels carried at start; seven labels and every array element share
    // another label's.
    std::string playBtnOriginal;
    std::string collectCoinOriginal;
    std::string title1Font;
    std::string titlePackOriginal;
    std::string shortQusFonts;
    std::string howToPlayOriginal;
    std::string settingTitleOriginal;
    std::string musicAndOtherOriginal;
    std::string storeItemOriginal;
    std::string storeItemTitleOriginal;
    std::string reQOriginal;
    std::string reAnsOriginal;
    std::string nextBtnOriginal;
    std::string rateFontOriginal;
    std::string dailyRwLoadOriginal;
    std::string dailyOriginal;
    std::string dailyNormalOriginal;
    std::string helpOriginal;
    std::string helpTextOriginal;
    std::string qusOriginal;
    std::string inputOriginal;
};

}  // namespace topten
