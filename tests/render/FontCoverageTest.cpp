// Glyph coverage: every face the scene draws with - its own and the four alternatives - has a
// glyph for every character the game can show: each column of the string table, the language
// names, and the shipped questions and answers as written and as the tiles upper-case them, so
// no language shows a missing-glyph box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "FontLibrary.h"
#include "data/Languages.h"
#include "data/QuestionsData.h"
#include "gameplay/LanguageLocale.h"
#include "localisation/StringTable.h"
#include "platform/JsonRecord.h"
#include "platform/Text.h"
#include "scene/LanguagePopUpLayout.h"

namespace topten {
namespace {

namespace fs = std::filesystem;

struct Face {
    const char* name;
    bool bold;
    const char* family;
};

// The scene's faces (Comfortaa titles, Noto Sans text) and the alternatives (Noto Sans,
// Noto Sans Display).
constexpr Face kFaces[] = {
    {"Comfortaa", false, "Comfortaa"},
    {"Comfortaa", true, "Comfortaa"},
    {"NotoSans-Regular", false, "Noto Sans"},
    {"NotoSans-Bold", false, "Noto Sans"},
    {"NotoSansDisplay-Regular", false, "Noto Sans Display"},
    {"NotoSansDisplay-Bold", false, "Noto Sans Display"},
};

// Every cell of a column.
constexpr const char* StringColumn::*kCells[] = {
    &StringColumn::playText,
    &StringColumn::packText,
    &StringColumn::gameText,
    &StringColumn::gameNameText,
    &StringColumn::nextText,
    &StringColumn::settingsText,
    &StringColumn::musicText,
    &StringColumn::soundText,
    &StringColumn::languagesText,
    &StringColumn::storeText,
    &StringColumn::coinsText,
    &StringColumn::rateText,
    &StringColumn::thanksText,
    &StringColumn::title1TextData,
    &StringColumn::title2TextData,
    &StringColumn::collectCoins,
    &StringColumn::howToPlay,
    &StringColumn::watchAd,
    &StringColumn::get2Coins,
    &StringColumn::yes,
    &StringColumn::no,
    &StringColumn::ok,
    &StringColumn::shareMsgStr,
    &StringColumn::power3Message,
    &StringColumn::noCoinsMsg,
    &StringColumn::gameCompletedMsg,
    &StringColumn::dailyRwCollTitle,
    &StringColumn::dailyRwMsg,
    &StringColumn::dailyRwLoadingMsg,
    &StringColumn::howToPlayMsg,
};

// Each character with the first text that has it, so a failure names where it comes from.
using Characters = std::map<std::string, std::string>;

void Collect(Characters& characters, const std::string& text, const std::string& where) {
    for (const std::string& character : SplitCharacters(text)) {
        if (static_cast<unsigned char>(character[0]) >=
            0x20) {  // line breaks and tabs draw nothing
            characters.emplace(character, where + ": " + text);
        }
    }
}

Characters InterfaceCharacters() {
    Characters characters;
    for (int index = 0; index <= kLanguageColumns; ++index) {
        const StringColumn& column = StringColumnFor(index);
        for (const char* StringColumn::*cell : kCells) {
            Collect(characters, column.*cell, "string table column " + std::to_string(index));
        }
    }
    for (const char* name : kLanguageNativeNames) {
        Collect(characters, name, "language names");
    }
    return characters;
}

Characters ContentCharacters() {
    Characters characters;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string language(kLanguages[i].name);
        std::ifstream file(fs::path(TOPTEN_SOURCE_DIR) / "content" / "questions" /
                           (language + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        QuestionsData data;
        EXPECT_TRUE(ReadJson(text.str(), data).ok) << language;
        const std::string locale = LanguageLocale(static_cast<int>(i));
        for (const GamePack& game : data.GamePacks) {
            for (const Pack& pack : game.Packs) {
                for (const Level& level : pack.Levels) {
                    for (const std::string* shown : {&level.Question, &level.ShortQuestion}) {
                        Collect(characters, *shown, language);
                        Collect(characters, ToUpper(*shown, locale), language);
                    }
                    for (const std::string& answer : level.Answers) {
                        Collect(characters, ToUpper(answer, locale), language + " answer");
                        Collect(characters, answer, language + " answer");
                    }
                }
            }
        }
    }
    return characters;
}

TEST(FontCoverageTest, EveryFaceHasEveryLetterOfTheTwelveLanguages) {
    Characters characters = InterfaceCharacters();
    characters.merge(ContentCharacters());
    ASSERT_GT(characters.size(), 150u) << "Latin, its accents and Cyrillic";
    FontLibrary library;
    for (const Face& face : kFaces) {
        TTF_Font* font = library.Face(face.name, face.bold, 24);
        ASSERT_NE(font, nullptr) << face.name;
        ASSERT_STREQ(TTF_FontFaceFamilyName(font), face.family) << face.name << " is installed";
        for (const auto& [character, where] : characters) {
            const std::u16string unit = Utf8ToUtf16(character);
            const Uint32 codePoint =
                unit.size() == 2 ? 0x10000 + ((static_cast<Uint32>(unit[0]) - 0xD800) << 10) +
                                       (static_cast<Uint32>(unit[1]) - 0xDC00)
                                 : unit[0];
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint))
                << face.name << (face.bold ? " bold" : "") << " lacks \"" << character << "\" of "
                << where;
        }
    }
}

}  // namespace
}  // namespace topten
