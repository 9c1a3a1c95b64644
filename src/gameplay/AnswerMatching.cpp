// AnswerMatching: the edit distance and the acceptance rule.
#include "gameplay/AnswerMatching.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/Text.h"

namespace topten {

namespace {

// Decides whether a typed text is close enough to an answer by comparing their edit distance with
// a tolerance. Both texts are upper-cased and turned into UTF-16 before the distance is taken. The
// tolerance comes from the length of the stored answer, passed separately, because upper-casing
// can change a text's length.
bool WithinTolerance(std::u16string_view typedUpper, std::u16string_view answerUpper,
                     std::size_t storedAnswerLength) {
    return AnswerMatching::Compute(typedUpper, answerUpper) <=
           AnswerMatching::AllowedEditDistance(storedAnswerLength);
}

std::u16string UpperUtf16(std::string_view utf8, const std::string& locale) {
    return Utf8ToUtf16(ToUpper(utf8, locale));
}

}  // namespace

int AnswerMatching::Compute(std::u16string_view s, std::u16string_view t) {
    const std::size_t n = s.size();
    const std::size_t m = t.size();
    if (n == 0) {
        return static_cast<int>(m);
    }
    if (m == 0) {
        return static_cast<int>(n);
    }
    // Row i of the (n+1) x (m+1) distance table; row i-1 is overwritten as row i is filled.
    std::vector<int> row(m + 1);
    // Row 0 is the cost of building each prefix of t from nothing: 0, 1, 2 and so on. For "cat"
    // against "cart" the row goes from 0 1 2 3 4 to 3 2 1 1 1, and the last cell gives distance 1.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= n; ++i) {
        int diagonal = row[0];  // d[i-1][j-1]
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = t[j - 1] == s[i - 1] ? 0 : 1;
            // Saved before the cell is overwritten, since the next column needs it as its
            // diagonal.
            const int above = row[j];  // d[i-1][j]
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[m];
}

int AnswerMatching::Compute(std::string_view s, std::string_view t) {
    return Compute(Utf8ToUtf16(s), Utf8ToUtf16(t));
}

int AnswerMatching::AllowedEditDistance(std::size_t answerLength) {
    // Short answers must match exactly, as one edit could already turn them into another word.
    if (answerLength <= 4) {
        return 0;
    }
    return answerLength <= 10 ? 1 : 2;
}

bool AnswerMatching::IsAnswerAccepted(std::string_view typedUtf8, std::string_view answerUtf8,
                                      const std::string& locale) {
    return WithinTolerance(UpperUtf16(typedUtf8, locale), UpperUtf16(answerUtf8, locale),
                           Utf8ToUtf16(answerUtf8).size());
}

std::optional<std::size_t> AnswerMatching::FirstAcceptedAnswer(std::string_view typedUtf8,
                                                               std::span<const std::string> answers,
                                                               const std::string& locale) {
    const std::u16string typedUpper = UpperUtf16(typedUtf8, locale);
    // The first row within tolerance wins, not the closest one: with "Marsh" in row 0 and "Mars"
    // in row 1, typing "Mars" returns 0, because five letters forgive one edit.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (WithinTolerance(typedUpper, UpperUtf16(answers[i], locale),
                            Utf8ToUtf16(answers[i]).size())) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace topten
