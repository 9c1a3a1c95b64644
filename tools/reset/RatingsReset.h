// The admin reset of the like and dislike counters of one language's levels: every level of the
// chosen games that exists in the database gets its "Ratings" child set to 0 and 0.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "reset/DatabaseUrl.h"

namespace topten::content {

struct RatingsResetRequest {
    DatabaseUrl database;
    std::string adminSecret;    // sent as the "auth" value; never printed
    std::string language;       // one of the game's language names
    std::size_t firstGame = 0;  // games firstGame..lastGame, each with packs 0-19 and levels 0-9
    std::size_t lastGame = 1;
};

struct RatingsResetResult {
    std::size_t reset = 0;               // levels whose counters are now 0 and 0
    std::size_t skipped = 0;             // level slots with no level in the database
    std::optional<std::string> failure;  // the request that failed and why; nothing after it ran
};

// Reads the language's games once, then resets the counters level by level, game outermost and
// level innermost. Slots without a level are skipped rather than written, so the reset never adds
// level nodes that hold only counters. Stops at the first failed request.
RatingsResetResult ResetRatings(const RatingsResetRequest& request);

}  // namespace topten::content
