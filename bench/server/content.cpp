// Writes a full-size content folder for the server benchmarks: one language of 6 games x 20 packs
// x 10 levels x 10 answers (questions/English.json) and its languages.json.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr int kGames = 6;
constexpr int kPacks = 20;
constexpr int kLevels = 10;
constexpr int kAnswers = 10;

std::string Word(int seed, int length) {
    std::string word;
    for (int i = 0; i < length; ++i) {
        word += static_cast<char>('A' + (seed * 7 + i * 13) % 26);
    }
    return word;
}

nlohmann::json Level(int game, int pack, int level) {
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

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_server_content OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "questions");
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
    const nlohmann::json english = {{"GamePacks", games},
                                    {"languageName", "English"},
                                    {"staticDataValues", {{"Coins", "Coins"}, {"Play", "Play"}}}};
    std::ofstream(out / "questions" / "English.json") << english.dump();
    std::ofstream(out / "languages.json")
        << nlohmann::json{{"LanguageDetails", {{{"LanguageName", "English"}, {"isActive", true}}}}}
               .dump();
    return 0;
}
