// Loading the shipped content (question data per language and the language list) into an empty
// database.
#pragma once

#include <filesystem>
#include <string>

#include "Store.h"

namespace topten::server {

struct SeedOutcome {
    bool ok = false;
    std::string message;  // what was loaded or skipped, or the problem
};

// Reads DIR/questions/<LanguageName>.json into GameQuestionsData/<LanguageName>LanguageData, with
// Ratings of 0 and 0 on every level, and DIR/languages.json into LanguageManager, in one
// transaction. A database that already holds data is left as it is.
SeedOutcome SeedDatabase(Store& store, const std::filesystem::path& dir);

}  // namespace topten::server
