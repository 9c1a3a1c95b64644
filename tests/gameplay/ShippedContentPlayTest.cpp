// The shipped question files played through the game: each file is the cache the game starts
// from, read by the game's own record mapping, and the common names players type open the rows
// of the answers they name, wherever the content places those levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "data/Languages.h"
#include "gameplay/GamePlayManager.h"

namespace topten {
namespace {

struct Typed {
    const char* language;  // the file's name
    const char* answer;    // as a row shows it
    const char* typed;     // what a player types for it
};

void PrintTo(const Typed& c, std::ostream* out) {
    *out << c.language << " \"" << c.typed << "\" for \"" << c.answer << "\"";
}

struct LevelPlace {
    int game;
    int pack;
    int level;
    std::size_t row;
};

// Every level whose shown rows hold the answer, and its row there.
std::vector<LevelPlace> LevelsWith(const QuestionsData& questions, const std::string& answer,
                                   std::size_t rows) {
    std::vector<LevelPlace> places;
    for (std::size_t g = 0; g < questions.GamePacks.size(); ++g) {
        const auto& packs = questions.GamePacks[g].Packs;
        for (std::size_t p = 0; p < packs.size(); ++p) {
            for (std::size_t l = 0; l < packs[p].Levels.size(); ++l) {
                const auto& answers = packs[p].Levels[l].Answers;
                for (std::size_t row = 0; row < std::min(rows, answers.size()); ++row) {
                    if (answers[row] == answer) {
                        places.push_back(
                            {static_cast<int>(g), static_cast<int>(p), static_cast<int>(l), row});
                    }
                }
            }
        }
    }
    return places;
}

class ShippedContentPlay : public testing::TestWithParam<Typed> {};

TEST_P(ShippedContentPlay, TheTypedNameOpensItsAnswersRowAlone) {
    const Typed& c = GetParam();
    PlayScene scene("shipped-content");
    std::filesystem::copy_file(std::filesystem::path(TOPTEN_SOURCE_DIR) / "content" / "questions" /
                                   (std::string(c.language) + ".json"),
                               scene.directory() / "CurrentQuestionData.txt");
    scene.Start();
    ASSERT_TRUE(GameDataManager::questionsData) << "the game could not read the shipped file";
    ASSERT_TRUE(GameDataManager::user);
    GameDataManager::user->currentLanguageIndex =
        static_cast<int>(LanguageIndexOf(c.language).value_or(0));
    const QuestionsData questions = *GameDataManager::questionsData;
    const std::size_t rows = scene.gameplay().answersList.size();

    const std::vector<LevelPlace> places = LevelsWith(questions, c.answer, rows);
    ASSERT_FALSE(places.empty()) << "no level of " << c.language << " shows " << c.answer;
    for (const LevelPlace& place : places) {
        SCOPED_TRACE("level " + std::to_string(place.game) + "," + std::to_string(place.pack) +
                     "," + std::to_string(place.level));
        scene.Play(place.game, place.pack, place.level);
        scene.Submit(c.typed);
        for (std::size_t row = 0; row < rows; ++row) {
            EXPECT_EQ(scene.RowRevealed(static_cast<int>(row)), row == place.row)
                << "row " << row << ": " << scene.gameplay().currentAnswers[row];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommonNames, ShippedContentPlay,
    testing::Values(Typed{"English", "United States", "USA"},
                    Typed{"English", "Czechia", "Czech Republic"},
                    Typed{"German", "Calcium", "Kalzium"},  // one edit from Kalium
                    Typed{"Polish", "\u0141\u00F3d\u017A", "Lodz"},
                    // Two edits from North Dakota, which forgives two at twelve letters.
                    Typed{"English", "South Dakota", "SOUTH DAKOTA"},
                    Typed{"English", "North Dakota", "north dakota"}),
    [](const testing::TestParamInfo<Typed>& info) {
        std::string name = std::string(info.param.language) + "_";
        for (const char* letter = info.param.typed; *letter; ++letter) {
            if ((*letter >= 'A' && *letter <= 'Z') || (*letter >= 'a' && *letter <= 'z')) {
                name += *letter;
            }
        }
        return name;
    });

}  // namespace
}  // namespace topten
