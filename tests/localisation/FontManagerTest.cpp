// The font manager on labels that each start with a font of their own name: which label gets
// which alternative for every language but English, and which saved font comes back for
// English, the seven borrowed ones and the arrays' element 0 included.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "localisation/FontManager.h"
#include "platform/Engine.h"

namespace topten {
namespace {

// One table drives the whole test: it says which member of the font manager a label is wired to,
// which font it gets in other languages and whose font it gets back in English. StartWith builds
// the labels and the manager from it, Fonts reads the result back by label name, and the tests
// compare that with the same rows. As each label starts with its own name as its font, a wrong
// font also tells which label it came from. The language index has to be set before UpdateFonts is
// called, because the call takes no language itself.
struct Label {
    const char* name;
    // Each row fills either this or array and leaves the other null. The code tests only this one,
    // so a row with both null would dereference a null member pointer.
    View* FontManager::*single;              // or
    std::vector<View*> FontManager::*array;  // three elements
    const char* other;                       // alternative: "regular", "bold", "asset", "assetBold"
    const char* english;                     // the label whose starting font comes back
};

// clang-format off
const Label kLabels[] = {
    {"playBtnText", &FontManager::playBtnText, nullptr, "asset", "playBtnText"},
    {"collectCoinText", &FontManager::collectCoinText, nullptr, "bold", "collectCoinText"},
    {"title1Txt", &FontManager::title1Txt, nullptr, "assetBold", "title1Txt"},
    {"titlePackTxt", &FontManager::titlePackTxt, nullptr, "bold", "titlePackTxt"},
    {"questionsTexts", nullptr, &FontManager::questionsTexts, "regular", "questionsTexts0"},
    {"settingTitleTxt", &FontManager::settingTitleTxt, nullptr, "assetBold", "settingTitleTxt"},
    {"musicText", &FontManager::musicText, nullptr, "asset", "musicText"},
    {"soundText", &FontManager::soundText, nullptr, "asset", "musicText"},
    {"LangText", &FontManager::LangText, nullptr, "asset", "musicText"},
    {"langTitleText", &FontManager::langTitleText, nullptr, "assetBold", "musicText"},
    {"howToPlayText", &FontManager::howToPlayText, nullptr, "regular", "howToPlayText"},
    {"storeTitleTxt", &FontManager::storeTitleTxt, nullptr, "assetBold", "settingTitleTxt"},
    {"storeItems", nullptr, &FontManager::storeItems, "asset", "storeItems0"},
    {"storeItemsTitles", nullptr, &FontManager::storeItemsTitles, "bold", "storeItemsTitles0"},
    {"reQusText", &FontManager::reQusText, nullptr, "bold", "reQusText"},
    {"reAnsText", nullptr, &FontManager::reAnsText, "regular", "reAnsText0"},
    {"nextBtn", &FontManager::nextBtn, nullptr, "asset", "nextBtn"},
    {"rateLevel", &FontManager::rateLevel, nullptr, "regular", "rateLevel"},
    {"dailyLoadingMsg", &FontManager::dailyLoadingMsg, nullptr, "bold", "dailyLoadingMsg"},
    {"dailyMsg1", &FontManager::dailyMsg1, nullptr, "bold", "dailyMsg1"},
    {"dailyMsg2", &FontManager::dailyMsg2, nullptr, "bold", "dailyMsg1"},
    {"noTxt", &FontManager::noTxt, nullptr, "regular", "noTxt"},
    {"yesTxt", &FontManager::yesTxt, nullptr, "regular", "noTxt"},
    {"simpleMsg", &FontManager::simpleMsg, nullptr, "bold", "dailyMsg1"},
    {"helpTitle", &FontManager::helpTitle, nullptr, "bold", "helpTitle"},
    {"helpText", &FontManager::helpText, nullptr, "regular", "helpText"},
    {"questionGameText", &FontManager::questionGameText, nullptr, "bold", "questionGameText"},
    {"inputText", &FontManager::inputText, nullptr, "regular", "inputText"},
};
// clang-format on

// The row's label, or its array's three.
std::vector<std::string> NamesOf(const Label& row) {
    // Array labels get their index appended, so questionsTexts stands for questionsTexts0,
    // questionsTexts1 and questionsTexts2. The table's english column uses the same form to name
    // element 0.
    if (row.single) {
        return {row.name};
    }
    return {row.name + std::string("0"), row.name + std::string("1"), row.name + std::string("2")};
}

class FontManagerTest : public ::testing::Test {
  protected:
    FontManagerTest() {
        EngineOptions options;
        options.consoleLog = false;
        engine_ = std::make_unique<Engine>(std::move(options));
        // The game data is reached through static calls, so it is bound to this test's own engine
        // here, before a test sets the language index.
        GameDataManager::Reset(engine_->prefs(), engine_->device());
    }

    View& AddLabel(const std::string& name) {
        View& label = engine_->root().AddChild(name);
        // The text part is optional and has to exist before its font can be set.
        label.text.emplace();
        label.text->font = name;  // each starts with a font named after itself
        return label;
    }

    // A font manager over one label per row (three per array), started with `languageIndex`.
    FontManager& StartWith(int languageIndex) {
        // Set before the manager exists, so its first frame already runs in this language. That is
        // what lets a test start directly in French.
        GameDataManager::SetCurrentLanguageIndex(languageIndex);
        FontManager& fonts = engine_->root().AddChild("FontManager").AddBehaviour<FontManager>();
        fonts.fontStyleOther = "regular";
        fonts.fontStyleOtherBold = "bold";
        fonts.fontAssetTMPOther = "asset";
        fonts.fontAssetTMPOtherBold = "assetBold";
        for (const Label& row : kLabels) {
            for (const std::string& name : NamesOf(row)) {
                View& label = AddLabel(name);
                if (row.single) {
                    // The manager keeps plain pointers to labels owned by the engine's view tree,
                    // so they are valid only as long as engine_ lives.
                    fonts.*row.single = &label;
                } else {
                    (fonts.*row.array).push_back(&label);
                }
            }
        }
        // The frame lets the manager start while the labels still carry their scene fonts.
        // Updating first could put the alternatives in place before those fonts were saved, and
        // English would have nothing to return to.
        engine_->Frame(0);
        fonts.UpdateFonts();  // as the language manager's start-up pass does
        return fonts;
    }

    // Every label's font, by label name.
    std::map<std::string, std::string> Fonts(const FontManager& fonts) const {
        std::map<std::string, std::string> byName;
        for (const Label& row : kLabels) {
            if (row.single) {
                byName[row.name] = (fonts.*row.single)->text->font;
            } else {
                for (const View* label : fonts.*row.array) {
                    // The key is the view's own name, which AddLabel took from NamesOf, so lookups
                    // through NamesOf find the array elements too.
                    byName[label->name] = label->text->font;
                }
            }
        }
        return byName;
    }

    // The index comes first because UpdateFonts works from the current one; changing the index
    // alone is not expected to touch the labels.
    void SwitchTo(FontManager& fonts, int languageIndex) {
        GameDataManager::SetCurrentLanguageIndex(languageIndex);
        fonts.UpdateFonts();
    }

    static void ExpectAlternatives(const std::map<std::string, std::string>& byName) {
        for (const Label& row : kLabels) {
            for (const std::string& name : NamesOf(row)) {
                // All three elements of an array share the row's alternative. at() throws for a
                // label that was not collected, so a missing one cannot pass unnoticed.
                EXPECT_EQ(byName.at(name), row.other) << name;
            }
        }
    }

    std::unique_ptr<Engine> engine_;
};

TEST_F(FontManagerTest, EnglishGermanEnglishRestoresEveryLabelAndBorrowsWhereTheTableSays) {
    FontManager& fonts = StartWith(0);
    // The detour through index 3 replaces every font, so the English check below cannot pass on
    // fonts that were merely left alone.
    SwitchTo(fonts, 3);
    ExpectAlternatives(Fonts(fonts));
    SwitchTo(fonts, 0);
    const std::map<std::string, std::string> english = Fonts(fonts);
    for (const Label& row : kLabels) {
        for (const std::string& name : NamesOf(row)) {
            // Elements 1 and 2 of an array do not get their own fonts back: storeItems2 ends with
            // storeItems0, just as soundText ends with musicText.
            EXPECT_EQ(english.at(name), row.english) << name;
        }
    }
}

TEST_F(FontManagerTest, AStartInFrenchSavesTheSceneFontsAndEnglishPutsThemBack) {
    FontManager& fonts = StartWith(2);
    // The alternatives are in place from the start, so the names found after the switch to 0 can
    // only come from fonts saved before they were replaced.
    ExpectAlternatives(Fonts(fonts));
    SwitchTo(fonts, 0);
    EXPECT_EQ(Fonts(fonts).at("title1Txt"), "title1Txt");
    EXPECT_EQ(Fonts(fonts).at("inputText"), "inputText");
}

TEST_F(FontManagerTest, BetweenTwoOtherLanguagesAndOutsideTheTwelveTheAlternativesStay) {
    FontManager& fonts = StartWith(2);
    // A copy by value, so the later switches are compared with the fonts as they were now.
    const std::map<std::string, std::string> french = Fonts(fonts);
    SwitchTo(fonts, 4);
    EXPECT_EQ(Fonts(fonts), french) << "French to Russian changes nothing";
    // Only index 0 brings the saved fonts back. 12 is one past the last of the twelve languages
    // and -1 lies below the first; both must keep the alternatives and not index out of range.
    SwitchTo(fonts, 12);
    EXPECT_EQ(Fonts(fonts), french) << "12 is not English";
    SwitchTo(fonts, -1);
    EXPECT_EQ(Fonts(fonts), french);
}

}  // namespace
}  // namespace topten
