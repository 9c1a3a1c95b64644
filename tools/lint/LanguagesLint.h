// Checks of the language list document (LanguagesActive): twelve entries in the fixed language
// order, and no language marked active that has no question data.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "lint/Problem.h"

namespace topten::content {

using LanguageSet = std::set<std::string, std::less<>>;

void LintLanguages(const nlohmann::json& document, const LanguageSet& languagesWithQuestions,
                   ProblemSink& sink);

}  // namespace topten::content
