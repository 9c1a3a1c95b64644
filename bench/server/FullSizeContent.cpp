// A full-size language document for the server benchmarks.
#include "FullSizeContent.h"

#include <string>

namespace topten::bench {

namespace {

// Generates the benchmark content by plain arithmetic, so each call returns the same document.
// FullSizeLanguage() nests games, packs and levels, Level() fills in one level, and Word()
// supplies the text of its answers.
constexpr int kGames = 6;
constexpr int kPacks = 20;
constexpr int kLevels = 10;
constexpr int kAnswers = 10;

std::string Word(int seed, int length) {
    std::string word;
    for (int i = 0; i < length; ++i) {
        // Adding 13 per letter modulo 26 alternates between two letters: Word(1, 5) is "HUHUH".
        // The seed must not be negative, or the remainder could fall below 'A'.
        word += static_cast<char>('A' + (seed * 7 + i * 13) % 26);
    }
    return word;
}

nlohmann::json Level(int game, int pack, int level) {
    // Numbers the levels from 0 to 1199 without gaps: game 1, pack 2, level 3 becomes (1 * 20 + 2)
    // * 10 + 3 = 223.
    const int id = (game * kPacks + pack) * kLevels + level;
    nlohmann::json answers = nlohmann::json::array();
    for (int a = 0; a < kAnswers; ++a) {
        answers.push_back(Word(id + a, 6 + (a % 3)) + " " + Word(id * 3 + a, 5));
    }
    return {{"Answers", answers},
            {"Question", "The ten largest examples of category number " + std::to_string(id)},
            {"ShortQuestion", "Category " + std::to_string(id)},
            {"source", "generated for the benchmark"}};
}

}  // namespace

nlohmann::json FullSizeLanguage() {
    nlohmann::json games = nlohmann::json::array();
    for (int g = 0; g < kGames; ++g) {
        nlohmann::json packs = nlohmann::json::array();
        for (int p = 0; p < kPacks; ++p) {
            nlohmann::json levels = nlohmann::json::array();
            for (int l = 0; l < kLevels; ++l) {
                levels.push_back(Level(g, p, l));
            }
            packs.push_back({{"Levels", levels}});
        }
        games.push_back({{"Packs", packs}});
    }
    return {{"GamePacks", games},
            {"languageName", "English"},
            {"staticDataValues", {{"Coins", "Coins"}, {"Play", "Play"}}}};
}

nlohmann::json LanguageList() {
    // The extra pair of braces makes the value an array holding one object.
    return {{"LanguageDetails", {{{"LanguageName", "English"}, {"isActive", true}}}}};
}

}  // namespace topten::bench
