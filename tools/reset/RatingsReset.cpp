// Resetting level counters over the database's REST interface.
#include "reset/RatingsReset.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "lint/QuestionsLint.h"
#include "platform/UrlEncoding.h"

namespace topten::content {

namespace {

constexpr const char* kZeroRatings = R"({"positiveRating":0,"negativeRating":0})";
constexpr std::size_t kShownErrorLength = 200;

// A child by index of a node that the database returns as an array (dense keys) or as an object.
const nlohmann::json* ChildAt(const nlohmann::json* node, std::size_t index) {
    if (!node) {
        return nullptr;
    }
    if (node->is_array()) {
        return index < node->size() && !(*node)[index].is_null() ? &(*node)[index] : nullptr;
    }
    if (node->is_object()) {
        const auto found = node->find(std::to_string(index));
        return found == node->end() || found->is_null() ? nullptr : &*found;
    }
    return nullptr;
}

const nlohmann::json* Member(const nlohmann::json* node, const char* key) {
    if (!node || !node->is_object()) {
        return nullptr;
    }
    const auto found = node->find(key);
    return found == node->end() ? nullptr : &*found;
}

// What went wrong with a request, without its query (which holds the secret).
std::string DescribeFailure(const std::string& node, const httplib::Result& result) {
    if (!result) {
        return node + ": " + httplib::to_string(result.error());
    }
    std::string detail = result->body;
    const auto body = nlohmann::json::parse(result->body, nullptr, false);
    if (const nlohmann::json* error = Member(&body, "error"); error && error->is_string()) {
        detail = error->get<std::string>();
    }
    if (detail.size() > kShownErrorLength) {
        detail = detail.substr(0, kShownErrorLength) + "...";
    }
    return node + ": HTTP " + std::to_string(result->status) + " " + detail;
}

bool Succeeded(const httplib::Result& result) {
    return result && result->status >= 200 && result->status < 300;
}

}  // namespace

RatingsResetResult ResetRatings(const RatingsResetRequest& request) {
    RatingsResetResult outcome;
    httplib::Client client(request.database.SchemeHostPort());
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    client.set_write_timeout(30);
    client.set_tcp_nodelay(true);  // one small request after another: send each at once
    client.set_url_encode(false);  // every path below is built already encoded
    if (request.database.scheme == "https") {
        client.enable_server_certificate_verification(true);
    }

    const std::string games = "GameQuestionsData/" + request.language + "LanguageData/GamePacks";
    const std::string auth = ".json?auth=" + PercentEncodePathSegment(request.adminSecret);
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

    for (std::size_t game = request.firstGame; game <= request.lastGame; ++game) {
        const nlohmann::json* packs = Member(ChildAt(&tree, game), "Packs");
        for (std::size_t pack = 0; pack < kPacksPerGame; ++pack) {
            const nlohmann::json* levels = Member(ChildAt(packs, pack), "Levels");
            for (std::size_t level = 0; level < kLevelsPerPack; ++level) {
                if (!ChildAt(levels, level)) {
                    ++outcome.skipped;
                    continue;
                }
                const std::string node = games + "/" + std::to_string(game) + "/Packs/" +
                                         std::to_string(pack) + "/Levels/" + std::to_string(level) +
                                         "/Ratings";
                const httplib::Result written = client.Put(request.database.basePath + node + auth,
                                                           kZeroRatings, "application/json");
                if (!Succeeded(written)) {
                    outcome.failure = DescribeFailure(node, written);
                    return outcome;
                }
                ++outcome.reset;
            }
        }
    }
    return outcome;
}

}  // namespace topten::content
