// Publishing the content folder over the database's REST interface.
#include "publish/ContentPublish.h"

#include <fstream>
#include <sstream>

#include "data/Languages.h"
#include "reset/AdminRequests.h"

namespace topten::content {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Votes arriving between the read and the write start the document again, a few times at most.
constexpr int kWriteAttempts = 5;

// Gives nothing for a file that is missing, empty or not valid JSON. The last argument of parse
// turns exceptions off, so bad text comes back as a discarded value that has to be tested.
std::optional<json> ReadDocument(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        return std::nullopt;
    }
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        return std::nullopt;
    }
    return document;
}

// Takes nullptr for a level the database does not have, because Member passes it through. Both
// counters must be integers; with one missing or of another type the record does not count and
// CarryRatings starts the level at zero.
bool IsCounterRecord(const json* node) {
    const json* positive = Member(node, "positiveRating");
    const json* negative = Member(node, "negativeRating");
    return positive && negative && positive->is_number_integer() && negative->is_number_integer();
}

// Gives every level of `document` the counters `current` holds for the same game, pack and
// level, or 0 and 0.
void CarryRatings(json& document, const json& current, PublishResult& result) {
    // The two trees are walked side by side, by position. A game, pack or level absent from
    // `current` turns into nullptr, which Member and ChildAt hand down, so everything below it
    // gets zero counters without a check at each step.
    const json* currentGames = Member(&current, "GamePacks");
    json& games = document["GamePacks"];
    for (std::size_t game = 0; game < games.size(); ++game) {
        const json* currentPacks = Member(ChildAt(currentGames, game), "Packs");
        json& packs = games[game]["Packs"];
        for (std::size_t pack = 0; pack < packs.size(); ++pack) {
            const json* currentLevels = Member(ChildAt(currentPacks, pack), "Levels");
            json& levels = packs[pack]["Levels"];
            for (std::size_t level = 0; level < levels.size(); ++level) {
                const json* ratings = Member(ChildAt(currentLevels, level), "Ratings");
                if (IsCounterRecord(ratings)) {
                    // Copies the database's whole "Ratings" node, replacing whatever the document
                    // holds there.
                    levels[level]["Ratings"] = *ratings;
                    ++result.keptRatings;
                } else {
                    // The library reads a list of pairs that each begin with a string as an
                    // object, so this is a record with two keys and not a nested array.
                    levels[level]["Ratings"] = {{"positiveRating", 0}, {"negativeRating", 0}};
                }
                // Counts every level, kept or new, so keptRatings can never be larger than levels.
                ++result.levels;
            }
        }
    }
}

// Reads the language's node with its ETag, carries the counters over and writes it with
// if-match; starts again when the node changed in between.
std::optional<std::string> PublishLanguage(httplib::Client& client, const PublishRequest& request,
                                           const std::string& language, const json& document,
                                           PublishResult& result) {
    // For "English" this is "GameQuestionsData/EnglishLanguageData". Failure texts use this name
    // and not `target`, which contains the secret.
    const std::string node = "GameQuestionsData/" + language + "LanguageData";
    const std::string target = request.database.basePath + node + AdminQuery(request.adminSecret);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        // The database sends an ETag only when this header asks for it, and the conditional write
        // below cannot be made without one.
        const httplib::Result read = client.Get(target, {{"X-Firebase-ETag", "true"}});
        if (!Succeeded(read) || !read->has_header("ETag")) {
            return DescribeFailure(node, read);
        }
        const json current = json::parse(read->body, nullptr, false);
        if (current.is_discarded()) {
            return node + ": the reply is not JSON";
        }
        // Counts of this attempt alone. They reach `result` only after a successful write, so a
        // level is not counted twice when the loop starts again.
        PublishResult counted;
        // Each attempt starts from the unchanged document, so the counters come from the latest
        // read and not from an earlier one.
        json written = document;
        CarryRatings(written, current, counted);
        const httplib::Result write =
            client.Put(target, {{"if-match", read->get_header_value("ETag")}}, written.dump(),
                       "application/json");
        // 412 means that the node no longer matches the ETag. It has to be tested before the
        // general failure check, which would otherwise end the publishing on the first vote cast
        // in between.
        if (write && write->status == 412) {
            continue;
        }
        if (!Succeeded(write)) {
            return DescribeFailure(node, write);
        }
        result.levels += counted.levels;
        result.keptRatings += counted.keptRatings;
        ++result.languages;
        return std::nullopt;
    }
    // Reached when all five attempts met a 412; nothing was written for this language.
    return node + ": the node kept changing while it was written; try again";
}

}  // namespace

// Stops at the first failure and returns the counts so far, with the languages already written
// left in place.
PublishResult PublishContent(const PublishRequest& request) {
    PublishResult result;
    httplib::Client client = AdminClient(request.database);
    for (const LanguageEntry& language : kLanguages) {
        const std::string name(language.name);
        const fs::path file = request.contentDirectory / "questions" / (name + ".json");
        // A language without a document is passed over, and its node in the database is not
        // touched.
        if (!fs::exists(file)) {
            continue;
        }
        const std::optional<json> document = ReadDocument(file);
        if (!document) {
            result.failure = file.string() + ": cannot be read as JSON";
            return result;
        }
        // PublishLanguage adds to the counts in `result` itself and returns only the failure,
        // which is empty on success.
        result.failure = PublishLanguage(client, request, name, *document, result);
        if (result.failure) {
            return result;
        }
    }
    // The list is written last, so it is reached only when each language document found has been
    // stored.
    const fs::path list = request.contentDirectory / "languages.json";
    const std::optional<json> languages = ReadDocument(list);
    if (!languages) {
        result.failure = list.string() + ": cannot be read as JSON";
        return result;
    }
    // Replaces the list whole and without if-match, as no counters are carried over into it.
    const httplib::Result write =
        client.Put(request.database.basePath + "LanguageManager" + AdminQuery(request.adminSecret),
                   languages->dump(), "application/json");
    if (!Succeeded(write)) {
        result.failure = DescribeFailure("LanguageManager", write);
    }
    return result;
}

}  // namespace topten::content
