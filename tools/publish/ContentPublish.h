// Publishing the content folder to a database as admin: every question-data document under its
// language's node, then the language list. The like and dislike counters that players have cast
// stay: each level keeps the "Ratings" child the database holds for it, and a level new to the
// database starts at 0 and 0. A language's document is written with if-match on the ETag it was
// read with, so a vote cast meanwhile makes the write start again instead of being lost.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "reset/DatabaseUrl.h"

namespace topten::content {

struct PublishRequest {
    DatabaseUrl database;
    std::string adminSecret;                 // sent as the "auth" value; never printed
    std::filesystem::path contentDirectory;  // linted already
};

struct PublishResult {
    std::size_t languages = 0;           // documents written
    std::size_t levels = 0;              // levels in them
    std::size_t keptRatings = 0;         // levels whose counters came from the database
    std::optional<std::string> failure;  // what failed and why; documents before it are written
};

PublishResult PublishContent(const PublishRequest& request);

}  // namespace topten::content
