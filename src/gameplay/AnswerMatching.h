// AnswerMatching: whether a typed text names a hidden answer. The edit distance counts UTF-16
// code units; the tolerance grows with the stored answer's length.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace topten {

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

    // The first answer, from row 0, that accepts the typed text (trimmed by the caller).
    static std::optional<std::size_t> FirstAcceptedAnswer(std::string_view typedUtf8,
                                                          std::span<const std::string> answers,
                                                          const std::string& locale);
};

}  // namespace topten
