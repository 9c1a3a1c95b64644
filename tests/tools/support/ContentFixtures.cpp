// Building the fixture documents.
#include "support/ContentFixtures.h"

#include <fstream>

#include "data/Languages.h"

namespace topten::content::test_support {

using nlohmann::json;

// Builds small content documents as JSON values, the larger from the smaller: a questions document
// wraps this level in one pack and one game, and further levels are copies with another question
// and last answer. Callers get their own value and may spoil it freely. Documents reach the disk
// as text, under paths relative to a test's folder.
json ValidLevel() {
    return {{"Answers",
             {"Rome", "Paris", "Berlin", "Madrid", "Lisbon", "Vienna", "Prague", "Warsaw", "Athens",
              "Dublin"}},
            {"Question", "The 10 capitals"},
            {"ShortQuestion", "Capitals"},
            {"Source", "An atlas"},
            {"Year", 2023}};
}

// The mark is unique for each n: 0 gives "A", 25 "Z", 27 "BZ" and 52 "AZZ".
json DistinctLevel(std::size_t n) {
    // A letter per level keeps the answers letters only: "Dublin B", "Dublin C", ...
    const std::string mark =
        std::string(1, static_cast<char>('A' + n % 26)) + (n < 26 ? "" : std::string(n / 26, 'Z'));
    json level = ValidLevel();
    level["Question"] = "The 10 capitals, list " + mark;
    level["Answers"][9] = "Dublin " + mark;
    return level;
}

json ValidQuestions(const std::string& language) {
    json words = json::object();
    for (const char* key : {"Coins", "Game", "GameName", "Language", "Music", "Next", "Play",
                            "Settings", "Sound", "Store"}) {
        words[key] = key;
    }
    return {{"GamePacks", {{{"Packs", {{{"Levels", {ValidLevel()}}}}}}}},
            {"languageName", language},
            {"staticDataValues", words}};
}

json ValidLanguages(const std::set<std::string>& active) {
    json entries = json::array();
    for (const LanguageEntry& language : kLanguages) {
        entries.push_back({{"LanguageName", language.name},
                           {"isActive", active.contains(std::string(language.name))}});
    }
    return {{"LanguageDetails", entries}};
}

void WriteFiles(const std::filesystem::path& directory,
                const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) {
        const std::filesystem::path file = directory / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // child process looks for it.
        std::ofstream(file, std::ios::binary) << text;
    }
}

}  // namespace topten::content::test_support
