// The content linter over a content directory: questions/<LanguageName>.json for each language
// with question data, and languages.json, the language list.
#pragma once

#include <cstddef>
#include <filesystem>

#include "lint/AnswerText.h"
#include "lint/Problem.h"

namespace topten::content {

struct LintReport {
    Problems problems;
    std::size_t documents = 0;
    std::size_t levels = 0;
    std::size_t answers = 0;
};

// Lints every document under `directory`. `keyboards` holds the letters of each language's
// keyboard where known; languages without an entry skip the keyboard check.
LintReport LintContent(const std::filesystem::path& directory, const KeyboardLetters& keyboards);

}  // namespace topten::content
