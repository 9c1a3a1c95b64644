// RecordChecks: what a question document or a player record read from a file or a reply must hold
// before the game uses it. The JSON reader checks types; these check what the types allow but no
// play can use: a level with nothing to guess, a frontier outside the progress rules' ranges, a
// language index outside the language table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/QuestionsData.h"
#include "data/User.h"

namespace topten {

// The progress rules' ranges: six games of twenty packs of ten levels.
inline constexpr int kGames = 6;
inline constexpr int kPacksPerGame = 20;
inline constexpr int kLevelsPerPack = 10;

// What makes the document unplayable, with where ("GamePacks[0].Packs[1].Levels[2]: no
// answers"): a level without answers (a null level reads as one) or an answer without a letter.
// nullopt when every level can be played.
std::optional<std::string> QuestionsDataProblem(const QuestionsData& data);

// Puts back what no play could have produced, each on its own: a progress entry whose frontier
// lies outside the ranges becomes a fresh entry of its language; a `currentLanguageIndex` outside
// the language table becomes `fallbackLanguageIndex` (the device's choice) or 0. One line per
// change, for the log; none when the record was sound.
std::vector<std::string> ResetImpossibleNumbers(User& user, int fallbackLanguageIndex);

}  // namespace topten
