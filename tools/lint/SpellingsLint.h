// Checks of a level's spellings taken together: each answer and each of its other accepted
// spellings, as the game's matching sees them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lint/Problem.h"

namespace topten::content {

// One text the game accepts for an answer row: the answer itself or one of its alternatives.
struct Spelling {
    std::string text;
    std::size_t row;
    bool alternative;
    std::string label;  // within the level, e.g. "Answers[2]" or "AcceptedAnswers[2][0]"
};

// Compares every two spellings of a level, upper-cased by the language's `locale` as the game
// does. An alternative equal to any other spelling, its own answer included, is an error: it
// either adds nothing or takes another row's answer. Two spellings of different rows so close
// that one typo lies within the tolerance of both are a warning: an exact spelling opens its own
// row, but such a typo may open the other.
void ReportClashingSpellings(const std::vector<Spelling>& spellings, const std::string& levelPath,
                             const std::string& locale, ProblemSink& sink);

}  // namespace topten::content
