// The question-data document, record by record from the root down to each answer.
#include "lint/QuestionsLint.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/Languages.h"
#include "lint/RecordShape.h"
#include "lint/SpellingsLint.h"

namespace topten::content {

namespace {

// Walks a parsed question-data document from the root through games and packs to levels, answers
// and other spellings, and reports each finding with its path inside the document. A record that
// fails its shape check is not descended into, while most other findings let the walk go on, so
// one run shows many problems. One context travels through the whole walk, which is how repeated
// levels are found across packs and games. Missing letters and spellings are instead gathered
// afresh for each level and reported once its answers and alternatives have been read.
constexpr FieldShape kRootShape[] = {
    {"GamePacks", Kind::Array}, {"languageName", Kind::String}, {"staticDataValues", Kind::Object}};
// LintContainer takes the first entry of this shape as the list of children, so that entry must
// stay first and be an array. The same holds for kPackShape.
constexpr FieldShape kGamePackShape[] = {{"Packs", Kind::Array}};
constexpr FieldShape kPackShape[] = {{"Levels", Kind::Array}};
// Source and Year are ours: the game ignores them, content authors must state them.
constexpr FieldShape kLevelShape[] = {
    {"Answers", Kind::Array},        {"Question", Kind::String},
    {"ShortQuestion", Kind::String}, {"AcceptedAnswers", Kind::Array, true},
    {"Source", Kind::String},        {"Year", Kind::Int32}};
constexpr FieldShape kStaticDataShape[] = {{"Coins", Kind::String},    {"Game", Kind::String},
                                           {"GameName", Kind::String}, {"Language", Kind::String},
                                           {"Music", Kind::String},    {"Next", Kind::String},
                                           {"Play", Kind::String},     {"Settings", Kind::String},
                                           {"Sound", Kind::String},    {"Store", Kind::String}};

// Empty text counts as blank too, since there is no other character to find. Only these four ASCII
// characters are blanks; a no-break space counts as content.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Reports every string field of the record that holds nothing but white space.
void ReportBlankStrings(const nlohmann::json& record, const std::string& path,
                        std::span<const FieldShape> fields, ProblemSink& sink) {
    for (const FieldShape& field : fields) {
        const nlohmann::json* text = FieldOfKind(record, field.key, Kind::String);
        if (text && IsBlank(text->get_ref<const std::string&>())) {
            sink.Report(ChildPath(path, std::string(field.key)), "is empty");
        }
    }
}

// Gives one finding for the whole list. The callers still lint the elements beyond the limit.
void ReportTooMany(const nlohmann::json& array, std::size_t limit, const std::string& path,
                   const char* what, ProblemSink& sink) {
    if (array.size() > limit) {
        sink.Report(path, "has " + std::to_string(array.size()) + " " + what +
                              "; the game reaches only the first " + std::to_string(limit));
    }
}

struct LevelContext {
    std::string_view language;
    std::string locale;  // the language's case rules, as the game matches answers
    // Null turns off the keyboard check in LintAnswer; the text and length rules still apply.
    const LetterSet* keyboard;
    ProblemSink& sink;
    // Refers to the value LintQuestions returns, so counts made deep in the walk need no passing
    // back.
    QuestionsStats& stats;
    // Levels seen so far, by their case-folded question and by their set of answers.
    std::map<std::string, std::string> questions;
    // The key is the sorted list of folded answers, the value the path of the first level that had
    // it, for use in the message about a later one.
    std::map<std::vector<std::string>, std::string> answerSets;
};

// Letters of the level's spellings that no key types, by their lower case: the letter as first
// written and the answers or alternatives that use it in either case.
struct MissingLetter {
    char32_t written;
    std::vector<std::string> users;
};
using MissingLetters = std::map<std::string, MissingLetter>;

// The length is in code points, not bytes: "Zürich" counts 6 although it takes 7 bytes in UTF-8. A
// combining mark counts as a character of its own.
void ReportTooLong(const std::vector<char32_t>& text, std::size_t limit, const std::string& path,
                   const char* where, ProblemSink& sink) {
    if (text.size() > limit) {
        sink.Report(path, "has " + std::to_string(text.size()) + " characters; " + where +
                              " shows at most " + std::to_string(limit));
    }
}

// An answer's or an alternative's text: the text rules, its length, its letters on the keyboard.
void LintAnswer(const std::string& answer, const std::string& label, const std::string& path,
                LevelContext& context, MissingLetters& missing) {
    // Text that breaks the rules gets this one finding; its length and letters are not looked at.
    if (const auto problem = AnswerTextProblem(answer)) {
        context.sink.Report(path, *problem);
        return;
    }
    const std::vector<char32_t> letters = CodePoints(answer).value_or(std::vector<char32_t>{});
    ReportTooLong(letters, kLongestAnswer, path, "an answer row", context.sink);
    if (!context.keyboard) {
        return;
    }
    for (const char32_t letter : letters) {
        // Spaces are legal between words, but MakeLetterSet leaves blanks out of the keyboard, so
        // looking one up would report it as missing.
        if (letter != U' ' && !CanType(*context.keyboard, letter)) {
            // The lower-case key joins both cases of a letter, and try_emplace keeps the first
            // entry. If "Ø" comes first and "ø" later, there is one entry, written as "Ø", with
            // both users.
            MissingLetter& entry = missing
                                       .try_emplace(LowerCased(letter, context.keyboard->locale),
                                                    MissingLetter{letter, {}})
                                       .first->second;
            // Looking at the last user is enough, because the letters of one text are handled in
            // one go: a label can only repeat directly after itself, as when an answer holds the
            // same missing letter twice.
            if (entry.users.empty() || entry.users.back() != label) {
                entry.users.push_back(label);
            }
        }
    }
}

void ReportMissingLetters(const MissingLetters& missing, const std::string& levelPath,
                          LevelContext& context) {
    // One finding per letter, not per answer, in the map's key order, so the output does not
    // depend on which answer used a letter first.
    for (const auto& [lowered, letter] : missing) {
        std::string used;
        for (const std::string& user : letter.users) {
            used += (used.empty() ? "" : ", ") + user;
        }
        context.sink.Report(levelPath, DescribeCodePoint(letter.written) + " is not on the " +
                                           std::string(context.language) + " keyboard (" + used +
                                           ")");
    }
}

void LintAnswers(const nlohmann::json& answers, const std::string& path, LevelContext& context,
                 MissingLetters& missing, std::vector<Spelling>& spellings) {
    // Only too few answers are a problem here; more than kAnswerRows pass. A short list is still
    // checked answer by answer.
    if (answers.size() < kAnswerRows) {
        context.sink.Report(path, "has " + std::to_string(answers.size()) +
                                      " answers; a level needs at least " +
                                      std::to_string(kAnswerRows) + ", one per answer row");
    }
    std::map<std::string, std::size_t> seen;  // case-folded answer -> its first index
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string answerPath = ElementPath(path, i);
        if (!answers[i].is_string()) {
            context.sink.Report(answerPath, "expected a string");
            // An entry that is not a string is left out of the answer count and the duplicate
            // check.
            continue;
        }
        const auto& answer = answers[i].get_ref<const std::string&>();
        const std::string label = ElementPath("Answers", i);
        LintAnswer(answer, label, answerPath, context, missing);
        if (!AnswerTextProblem(answer)) {
            // The index ties an answer to its alternatives, and the flag tells them apart: false
            // here, true in LintAcceptedAnswers. Text that fails the rules is kept out, so the
            // clash check sees only well-formed spellings.
            spellings.push_back({answer, i, false, label});
        }
        // emplace leaves an existing entry alone, so every repeat points to the first copy: with
        // equal answers at 2, 5 and 7, both 5 and 7 are called duplicates of Answers[2].
        const auto [first, inserted] = seen.emplace(CaseFolded(answer), i);
        if (!inserted) {
            context.sink.Report(answerPath,
                                "duplicate of " + ElementPath("Answers", first->second));
        }
        ++context.stats.answers;
    }
}

// One list of other spellings per answer, each spelled by the rules of an answer.
void LintAcceptedAnswers(const nlohmann::json& accepted, std::size_t answerCount,
                         const std::string& path, LevelContext& context, MissingLetters& missing,
                         std::vector<Spelling>& spellings) {
    // A wrong number of lists does not end the check. Surplus lists are linted as well, so a
    // spelling's row can lie beyond the last answer.
    if (accepted.size() != answerCount) {
        context.sink.Report(path, "has " + std::to_string(accepted.size()) +
                                      " lists; it needs one per answer, " +
                                      std::to_string(answerCount));
    }
    for (std::size_t row = 0; row < accepted.size(); ++row) {
        const std::string label = ElementPath("AcceptedAnswers", row);
        if (!accepted[row].is_array()) {
            context.sink.Report(ElementPath(path, row), "expected an array of strings");
            continue;
        }
        // An empty list is fine and means that the answer has no other spelling.
        for (std::size_t i = 0; i < accepted[row].size(); ++i) {
            const std::string alternativeLabel = ElementPath(label, i);
            const std::string alternativePath = ElementPath(ElementPath(path, row), i);
            if (!accepted[row][i].is_string()) {
                context.sink.Report(alternativePath, "expected a string");
                continue;
            }
            const auto& alternative = accepted[row][i].get_ref<const std::string&>();
            LintAnswer(alternative, alternativeLabel, alternativePath, context, missing);
            if (!AnswerTextProblem(alternative)) {
                spellings.push_back({alternative, row, true, alternativeLabel});
            }
        }
    }
}

// Whether the text holds the number as a number of its own: "10" in "The 10 largest", not in
// "2010".
bool StatesNumber(const std::string& text, std::size_t number) {
    const std::string digits = std::to_string(number);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The search goes on one character after a rejected hit. For 10 in "2010: the 10 largest", the
    // hit at 2 follows a digit and is rejected, and the one at 10 stands alone and counts.
    for (std::size_t at = text.find(digits); at != std::string::npos;
         at = text.find(digits, at + 1)) {
        const std::size_t end = at + digits.size();
        // The ends of the text are tested first, so no character before the start is read and a
        // number at either end still counts.
        if ((at == 0 || !isDigit(text[at - 1])) && (end == text.size() || !isDigit(text[end]))) {
            return true;
        }
    }
    return false;
}

// A level is the same as an earlier one when it asks the same question or lists the same
// answers, case ignored.
void ReportDuplicateLevel(const nlohmann::json& level, const std::string& path,
                          LevelContext& context) {
    // The two comparisons are independent, so a level copied whole is reported twice, once for its
    // question and once for its answers.
    if (const nlohmann::json* question = FieldOfKind(level, "Question", Kind::String)) {
        const auto [first, inserted] =
            context.questions.emplace(CaseFolded(question->get_ref<const std::string&>()), path);
        if (!inserted) {
            context.sink.Report(path, "asks the same question as " + first->second);
        }
    }
    if (const nlohmann::json* answers = FieldOfKind(level, "Answers", Kind::Array)) {
        std::vector<std::string> folded;
        // Only the first kAnswerRows answers are compared: levels that differ only in later
        // answers count as the same.
        for (std::size_t i = 0; i < std::min(answers->size(), kAnswerRows); ++i) {
            if ((*answers)[i].is_string()) {
                folded.push_back(CaseFolded((*answers)[i].get_ref<const std::string&>()));
            }
        }
        // Sorting makes the order irrelevant: Rome, Paris and Paris, Rome both become paris, rome.
        std::sort(folded.begin(), folded.end());
        const auto [first, inserted] = context.answerSets.emplace(folded, path);
        if (!inserted) {
            context.sink.Report(path, "has the same answers as " + first->second);
        }
    }
}

void LintLevel(const nlohmann::json& level, const std::string& path, LevelContext& context) {
    // Counted before the shape check, so a document whose levels are all malformed is not also
    // said to hold no levels.
    ++context.stats.levels;
    if (!CheckRecord(level, path, kLevelShape, context.sink)) {
        return;
    }
    ReportBlankStrings(level, path, kLevelShape, context.sink);
    if (const nlohmann::json* question = FieldOfKind(level, "Question", Kind::String)) {
        const auto text = CodePoints(question->get_ref<const std::string&>());
        // A question that is not well-formed UTF-8 counts as empty here, so it gets no finding
        // about its length.
        ReportTooLong(text.value_or(std::vector<char32_t>{}), kLongestQuestion,
                      ChildPath(path, "Question"), "the question panel", context.sink);
        const auto& questionText = question->get_ref<const std::string&>();
        // A blank question has already been reported by ReportBlankStrings; without this test it
        // would be reported again for lacking the number.
        if (!IsBlank(questionText) && !StatesNumber(questionText, kAnswerRows)) {
            context.sink.Report(ChildPath(path, "Question"),
                                "does not say in digits how many answers it wants (\"The " +
                                    std::to_string(kAnswerRows) + " ...\")");
        }
    }
    ReportDuplicateLevel(level, path, context);
    if (const nlohmann::json* answers = FieldOfKind(level, "Answers", Kind::Array)) {
        // Both collections belong to this level alone, so a letter missing in two levels is
        // reported for each.
        MissingLetters missing;
        std::vector<Spelling> spellings;
        LintAnswers(*answers, ChildPath(path, "Answers"), context, missing, spellings);
        if (const nlohmann::json* accepted = FieldOfKind(level, "AcceptedAnswers", Kind::Array)) {
            LintAcceptedAnswers(*accepted, answers->size(), ChildPath(path, "AcceptedAnswers"),
                                context, missing, spellings);
        }
        // These two reports wait until answers and alternatives have both been read. Run earlier,
        // they would miss the letters and spellings of the alternatives.
        ReportMissingLetters(missing, path, context);
        ReportClashingSpellings(spellings, path, context.locale, context.sink);
    }
}

using ChildLint = void (*)(const nlohmann::json&, const std::string&, LevelContext&);

// A record whose one field is an array of child records: a game's packs, a pack's levels.
void LintContainer(const nlohmann::json& record, const std::string& path,
                   std::span<const FieldShape> shape, std::size_t limit, const char* what,
                   ChildLint lintChild, LevelContext& context) {
    if (!CheckRecord(record, path, shape, context.sink)) {
        return;
    }
    // The field name comes from the shape, so one function serves both layers; lintChild decides
    // what an element is.
    if (const nlohmann::json* children = FieldOfKind(record, shape[0].key, Kind::Array)) {
        const std::string childrenPath = ChildPath(path, std::string(shape[0].key));
        ReportTooMany(*children, limit, childrenPath, what, context.sink);
        for (std::size_t i = 0; i < children->size(); ++i) {
            lintChild((*children)[i], ElementPath(childrenPath, i), context);
        }
    }
}

void LintPack(const nlohmann::json& pack, const std::string& path, LevelContext& context) {
    LintContainer(pack, path, kPackShape, kLevelsPerPack, "levels", LintLevel, context);
}

void LintGamePack(const nlohmann::json& game, const std::string& path, LevelContext& context) {
    LintContainer(game, path, kGamePackShape, kPacksPerGame, "packs", LintPack, context);
}

}  // namespace

QuestionsStats LintQuestions(const nlohmann::json& document, std::string_view language,
                             const LetterSet* keyboard, ProblemSink& sink) {
    QuestionsStats stats;
    // The root's path is empty: ProblemSink shows that as "(document)", and ChildPath adds no
    // leading dot to it. If the root fails, all counts come back as zero.
    if (!CheckRecord(document, "", kRootShape, sink)) {
        return stats;
    }
    // The comparison is exact, case included. A different name is only reported; the walk goes on
    // with the language passed in.
    if (const nlohmann::json* name = FieldOfKind(document, "languageName", Kind::String);
        name && *name != language) {
        sink.Report("languageName", "is \"" + name->get<std::string>() +
                                        "\" but the file is named for \"" + std::string(language) +
                                        "\"");
    }
    if (const nlohmann::json* words = FieldOfKind(document, "staticDataValues", Kind::Object)) {
        // The result is not needed: ReportBlankStrings fetches each field by kind and passes over
        // those it does not get.
        CheckRecord(*words, "staticDataValues", kStaticDataShape, sink);
        ReportBlankStrings(*words, "staticDataValues", kStaticDataShape, sink);
    }
    if (const nlohmann::json* games = FieldOfKind(document, "GamePacks", Kind::Array)) {
        ReportTooMany(*games, kGamesPerLanguage, "GamePacks", "games", sink);
        const auto index = LanguageIndexOf(language);
        // Built once, outside the loop, so that a question in one game is recognised when another
        // game repeats it. A language name without an index leaves the locale empty and does not
        // stop the lint.
        LevelContext context{
            language, index ? std::string(kLanguages[*index].locale) : std::string(),
            keyboard, sink,
            stats,    {},
            {}};
        for (std::size_t i = 0; i < games->size(); ++i) {
            LintGamePack((*games)[i], ElementPath("GamePacks", i), context);
        }
        // Uses the count from the walk, so it covers an empty GamePacks as well as games whose
        // packs are all empty. A GamePacks that could not be fetched as an array never gets here.
        if (stats.levels == 0) {
            sink.Report("GamePacks", "holds no levels");
        }
    }
    return stats;
}

}  // namespace topten::content
