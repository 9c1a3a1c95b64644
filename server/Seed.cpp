// Loading the shipped content into an empty database.
#include "Seed.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "TreePath.h"

namespace topten::server {

namespace {

struct Document {
    NodeKeys keys;
    Json value;
};

std::optional<Json> ReadDocument(const std::filesystem::path& file, std::size_t depth,
                                 std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto value = Json::parse(text.str(), nullptr, false);
    if (!value.is_object()) {
        error = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    if (CheckDocument(value, depth) != DocumentCheck::Ok) {
        error = file.string() + ": holds an invalid key or nests too deep";
        return std::nullopt;
    }
    return value;
}

void ForEachChild(Json& node, const char* key, const std::function<void(Json&)>& visit) {
    if (!node.is_object()) {
        return;
    }
    const auto found = node.find(key);
    if (found != node.end() && found->is_array()) {
        for (auto& child : *found) {
            visit(child);
        }
    }
}

// Every level of every pack of every game gets fresh counters.
void AddRatings(Json& questions) {
    const Json counters = {{"positiveRating", 0}, {"negativeRating", 0}};
    ForEachChild(questions, "GamePacks", [&](Json& game) {
        ForEachChild(game, "Packs", [&](Json& pack) {
            ForEachChild(pack, "Levels", [&](Json& level) {
                if (level.is_object()) {
                    level["Ratings"] = counters;
                }
            });
        });
    });
}

std::optional<std::vector<Document>> ReadContent(const std::filesystem::path& dir,
                                                 std::string& error) {
    std::vector<Document> documents;
    std::error_code listing;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "questions", listing)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (listing) {
        // "Permission denied" says what to mend; "no files" would send the operator looking.
        error = (dir / "questions").string() + ": " + listing.message();
        return std::nullopt;
    }
    if (files.empty()) {
        error = (dir / "questions").string() + ": no <LanguageName>.json files";
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        NodeKeys keys = {"GameQuestionsData", file.stem().string() + "LanguageData"};
        if (!IsValidKey(keys[1])) {
            error = file.string() + ": the file name is not a valid language name";
            return std::nullopt;
        }
        auto value = ReadDocument(file, keys.size(), error);
        if (!value) {
            return std::nullopt;
        }
        AddRatings(*value);
        documents.push_back({std::move(keys), std::move(*value)});
    }
    auto languages = ReadDocument(dir / "languages.json", 1, error);
    if (!languages) {
        return std::nullopt;
    }
    documents.push_back({{"LanguageManager"}, std::move(*languages)});
    return documents;
}

}  // namespace

SeedOutcome SeedDatabase(Store& store, const std::filesystem::path& dir) {
    std::string error;
    const auto documents = ReadContent(dir, error);
    if (!documents) {
        return {false, error};
    }
    const bool seeded = store.Write([&](Transaction& tx) {
        if (!tx.IsEmpty()) {
            return false;
        }
        for (const auto& document : *documents) {
            tx.Put(JoinKeys(document.keys), document.value);
        }
        return true;
    });
    if (!seeded) {
        return {true, "the database already holds data; seed " + dir.string() + " skipped"};
    }
    return {true,
            "seeded " + std::to_string(documents->size() - 1) + " languages from " + dir.string()};
}

}  // namespace topten::server
