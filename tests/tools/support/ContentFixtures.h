// Small valid content documents for the linter tests, to be spoiled one problem at a time.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace topten::content::test_support {

// A level with ten distinct answers and every key the linter asks for.
nlohmann::json ValidLevel();

// Another valid level, different from ValidLevel() and from DistinctLevel(m) for every other m
// (a language may not hold one level twice).
nlohmann::json DistinctLevel(std::size_t n);

// A question-data document of one game, one pack and one level.
nlohmann::json ValidQuestions(const std::string& language);

// The language list with the twelve languages in order, the given ones active.
nlohmann::json ValidLanguages(const std::set<std::string>& active);

// Writes files (path relative to `directory` -> text), creating folders as needed.
void WriteFiles(const std::filesystem::path& directory,
                const std::map<std::string, std::string>& files);

}  // namespace topten::content::test_support
