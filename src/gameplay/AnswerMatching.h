// AnswerMatching: whether a typed text names a hidden answer. The edit distance counts UTF-16
// code units; the tolerance grows with the stored answer's length.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace topten {

// One answer row as matching sees it.
struct AnswerRowSpellings {
    std::string_view answer;                    // what the row shows
    std::span<const std::string> alternatives;  // other spellings it accepts
    bool revealed = false;
};

// The row a typed text names; `alreadyFound` when that row is open already.
struct AnswerMatch {
    std::size_t row = 0;
    bool alreadyFound = false;
    bool operator==(const AnswerMatch&) const = default;
};

struct AnswerMatching {
    // Levenshtein distance with unit costs, exact on code units (callers upper-case first). A
    // swap of two neighbours costs 2.
    static int Compute(std::u16string_view s, std::u16string_view t);
    // The same on UTF-8 texts, measured in their UTF-16 code units.
    static int Compute(std::string_view s, std::string_view t);

    // Edits forgiven for an answer of that many UTF-16 code units: 0 up to 4, 1 up to 10, then 2.
    static int AllowedEditDistance(std::size_t answerLength);

    // Both texts upper-cased by the locale's rules, then compared within the answer's tolerance.
    static bool IsAnswerAccepted(std::string_view typedUtf8, std::string_view answerUtf8,
                                 const std::string& locale);

    // Finds the row a typed text (trimmed by the caller) names. Each spelling of a row, its
    // answer and each alternative, accepts the text within its own length's tolerance. A closed
    // row spelled exactly wins, then a revealed row spelled exactly (already found), then the
    // closed row nearest the text, then the nearest revealed one; ties go to the higher row.
    static std::optional<AnswerMatch> MatchAnswer(std::string_view typedUtf8,
                                                  std::span<const AnswerRowSpellings> rows,
                                                  const std::string& locale);
};

}  // namespace topten
