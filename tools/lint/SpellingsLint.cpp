// Spellings of one level, pair by pair, by the game's own distance and tolerance.
#include "lint/SpellingsLint.h"

#include "gameplay/AnswerMatching.h"
#include "platform/Text.h"

namespace topten::content {

namespace {

// Names a spelling with its place, e.g. "Paris" (Answers[2]), so both sides of a clash can be
// found in the document.
std::string Quoted(const Spelling& spelling) {
    return "\"" + spelling.text + "\" (" + spelling.label + ")";
}

}  // namespace

void ReportClashingSpellings(const std::vector<Spelling>& spellings, const std::string& levelPath,
                             const std::string& locale, ProblemSink& sink) {
    // Upper-cased once per spelling and kept parallel to `spellings`, so one index serves both.
    // UTF-16 makes the distance count code units rather than UTF-8 bytes.
    std::vector<std::u16string> upper;
    for (const Spelling& spelling : spellings) {
        upper.push_back(Utf8ToUtf16(ToUpper(spelling.text, locale)));
    }
    for (std::size_t later = 0; later < spellings.size(); ++later) {
        const Spelling& b = spellings[later];
        // Starting below `later` visits each pair once and never pairs a spelling with itself:
        // three spellings give (0,1), (0,2) and (1,2).
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const Spelling& a = spellings[earlier];
            const int distance = AnswerMatching::Compute(upper[earlier], upper[later]);
            if (distance == 0) {
                // Two equal answers are reported with the answers.
                if (b.alternative) {
                    sink.Report(ChildPath(levelPath, b.label),
                                std::string("is the same as ") +
                                    (a.row == b.row && !a.alternative ? "its answer " : "") +
                                    Quoted(a));
                }
                // Identical spellings stop here, or a pair from different rows would also be
                // warned about as 0 edits apart.
                continue;
            }
            // A typo can lie within both tolerances only when the distance is at most their sum.
            // With tolerances 1 and 2, spellings 3 edits apart share such a typo and spellings 4
            // apart cannot. The lengths are those of the text as written, not of its upper-cased
            // form.
            const int reach = AnswerMatching::AllowedEditDistance(Utf8ToUtf16(a.text).size()) +
                              AnswerMatching::AllowedEditDistance(Utf8ToUtf16(b.text).size());
            // Close spellings of one row are harmless, since either opens the same row.
            if (a.row != b.row && distance <= reach) {
                sink.Warn(levelPath, Quoted(a) + " and " + Quoted(b) + " are " +
                                         std::to_string(distance) +
                                         (distance == 1 ? " edit" : " edits") +
                                         " apart: a typo within the tolerance of both may "
                                         "open either row");
            }
        }
    }
}

}  // namespace topten::content
