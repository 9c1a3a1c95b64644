// Checks of one language's question-data document (QuestionsData): record shapes, the sizes the
// game can reach, and the content rules for questions and answers.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

#include "lint/AnswerText.h"
#include "lint/Problem.h"

namespace topten::content {

// The game's limits: answer rows per level, levels per pack, packs per game, games per language.
inline constexpr std::size_t kAnswerRows = 10;
inline constexpr std::size_t kLevelsPerPack = 10;
inline constexpr std::size_t kPacksPerGame = 20;
inline constexpr std::size_t kGamesPerLanguage = 6;
// What the gameplay screen can show, in characters: a question fits its panel in up to four
// lines at the smallest size the panel shrinks it to, an answer's tiles fit its row.
inline constexpr std::size_t kLongestQuestion = 120;
inline constexpr std::size_t kLongestAnswer = 32;

struct QuestionsStats {
    std::size_t levels = 0;
    std::size_t answers = 0;
};

// Lints a parsed question-data document of `language` (the name its file carries). When the
// language's keyboard is known, every letter of every answer must be on it; each letter that is
// not is reported once per level, with the answers that use it.
QuestionsStats LintQuestions(const nlohmann::json& document, std::string_view language,
                             const LetterSet* keyboard, ProblemSink& sink);

}  // namespace topten::content
