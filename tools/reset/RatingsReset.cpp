// Resetting level counters over the database's REST interface.
#include "reset/RatingsReset.h"

#include "lint/QuestionsLint.h"
#include "reset/AdminRequests.h"

namespace topten::content {

namespace {

// The same two keys that CarryRatings writes for a new level.
constexpr const char* kZeroRatings = R"({"positiveRating":0,"negativeRating":0})";

}  // namespace

RatingsResetResult ResetRatings(const RatingsResetRequest& request) {
    RatingsResetResult outcome;
    httplib::Client client = AdminClient(request.database);

    const std::string games = "GameQuestionsData/" + request.language + "LanguageData/GamePacks";
    const std::string auth = AdminQuery(request.adminSecret);
    // One read of all the language's games shows which levels exist; the tree is not read again
    // during the run.
    const httplib::Result read = client.Get(request.database.basePath + games + auth);
    if (!Succeeded(read)) {
        outcome.failure = DescribeFailure(games, read);
        return outcome;
    }
    const auto tree = nlohmann::json::parse(read->body, nullptr, false);
    if (tree.is_discarded()) {
        outcome.failure = games + ": the reply is not JSON";
        return outcome;
    }

    // Both ends are included, so 0 and 1 reset two games.
    for (std::size_t game = request.firstGame; game <= request.lastGame; ++game) {
        // For a game the database lacks this is nullptr, and the loops below still run, adding its
        // 20 x 10 = 200 slots to the skipped count.
        const nlohmann::json* packs = Member(ChildAt(&tree, game), "Packs");
        for (std::size_t pack = 0; pack < kPacksPerGame; ++pack) {
            const nlohmann::json* levels = Member(ChildAt(packs, pack), "Levels");
            for (std::size_t level = 0; level < kLevelsPerPack; ++level) {
                // Writing to an empty slot would create a level that holds nothing but counters,
                // so the slot is only counted.
                if (!ChildAt(levels, level)) {
                    ++outcome.skipped;
                    continue;
                }
                // Built without the auth query, so the same text can go into a failure message.
                // Game 0, pack 3, level 7 ends in "GamePacks/0/Packs/3/Levels/7/Ratings".
                const std::string node = games + "/" + std::to_string(game) + "/Packs/" +
                                         std::to_string(pack) + "/Levels/" + std::to_string(level) +
                                         "/Ratings";
                // Each level is a request of its own that replaces only its "Ratings" child and
                // leaves the question and answers alone.
                const httplib::Result written = client.Put(request.database.basePath + node + auth,
                                                           kZeroRatings, "application/json");
                if (!Succeeded(written)) {
                    outcome.failure = DescribeFailure(node, written);
                    // Levels written so far stay at zero and are counted in `reset`. Running the
                    // same request again is harmless to them, as it writes the same zeros.
                    return outcome;
                }
                ++outcome.reset;
            }
        }
    }
    return outcome;
}

}  // namespace topten::content
