// AnswerMatching: the edit distance and the acceptance rule.
#include "gameplay/AnswerMatching.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace topten {

namespace {

// Decides which answer row a typed text names. Texts are upper-cased by locale and turned into
// UTF-16, Compute counts the edits between them, and AllowedEditDistance says how many are
// forgiven. MatchAnswer first gives each row the distance of its best accepted spelling, then
// picks a row by fixed priorities. The tolerance comes from the spelling as stored, because
// upper-casing can change a text's length. No state is kept between calls.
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
    // Row 0: reaching the first j units of t from an empty text takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= n; ++i) {
        int diagonal = row[0];  // d[i-1][j-1]
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = t[j - 1] == s[i - 1] ? 0 : 1;
            // Saved before row[j] is overwritten, since it is both the deletion source for this
            // cell and the diagonal of the next one.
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

// The tolerance stays below the length of every non-empty answer, so an empty text cannot pass for
// one by edits alone.
int AnswerMatching::AllowedEditDistance(std::size_t answerLength) {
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

std::optional<AnswerMatch> AnswerMatching::MatchAnswer(std::string_view typedUtf8,
                                                       std::span<const AnswerRowSpellings> rows,
                                                       const std::string& locale) {
    const std::u16string typedUpper = UpperUtf16(typedUtf8, locale);
    // The least distance of each row's spellings that accept the text.
    std::vector<std::optional<int>> distances(rows.size());
    const auto consider = [&](std::size_t row, std::string_view spelling) {
        if (spelling.empty()) {
            return;  // would take an empty submission for an exact answer
        }
        const int distance = Compute(typedUpper, UpperUtf16(spelling, locale));
        // Each spelling is judged by its own length. For a row "USA" with the alternative "United
        // States", the answer forgives 0 edits and the alternative 2, so "United Stats" (distance
        // 1) is accepted through the alternative.
        if (distance <= AllowedEditDistance(Utf8ToUtf16(spelling).size()) &&
            (!distances[row] || distance < *distances[row])) {
            distances[row] = distance;
        }
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        consider(row, rows[row].answer);
        for (const std::string& alternative : rows[row].alternatives) {
            consider(row, alternative);
        }
    }
    // The nearest row among the closed or the revealed ones, optionally only exact spellings.
    const auto nearest = [&](bool revealed, bool exactOnly) -> std::optional<AnswerMatch> {
        std::optional<AnswerMatch> best;
        int bestDistance = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::optional<int>& distance = distances[row];
            if (rows[row].revealed != revealed || !distance || (exactOnly && *distance != 0)) {
                continue;
            }
            // The strict comparison keeps the earlier row on a tie.
            if (!best || *distance < bestDistance) {
                best = AnswerMatch{row, revealed};
                bestDistance = *distance;
            }
        }
        return best;
    };
    // The order keeps a found answer from opening a similar closed row. With "Mars" revealed and
    // "Marsh" closed, typing "mars" is 1 edit from "Marsh", which forgives 1. The first pass finds
    // no exact closed row and the second returns the revealed "Mars", so the tolerant passes are
    // not reached.
    for (const auto& [revealed, exactOnly] :
         {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
        if (auto match = nearest(revealed, exactOnly)) {
            return match;
        }
    }
    return std::nullopt;
}

}  // namespace topten
