// The question-data document, record by record from the root down to each answer.
#include "lint/QuestionsLint.h"

#include <map>
#include <string>
#include <vector>

#include "lint/RecordShape.h"

namespace topten::content {

namespace {

// Walks a question document from the root through games, packs and levels to single answers,
// sending every finding to one sink. The shape tables name the fields and kinds each record is
// checked against. LintContainer handles the two middle layers alike and calls the next layer
// through a function pointer. A LevelContext travels down with the sink, the keyboard and the
// running counts, while letters no key can type are gathered per level and reported once its
// answers are done.
constexpr FieldShape kRootShape[] = {
    {"GamePacks", Kind::Array}, {"languageName", Kind::String}, {"staticDataValues", Kind::Object}};
// LintContainer takes the child array's key from the first field of this table and of kPackShape,
// so the array must stay first.
constexpr FieldShape kGamePackShape[] = {{"Packs", Kind::Array}};
constexpr FieldShape kPackShape[] = {{"Levels", Kind::Array}};
// Source and Year are ours: the game ignores them, content authors must state them.
constexpr FieldShape kLevelShape[] = {{"Answers", Kind::Array},
                                      {"Question", Kind::String},
                                      {"ShortQuestion", Kind::String},
                                      {"Source", Kind::String},
                                      {"Year", Kind::Int32}};
constexpr FieldShape kStaticDataShape[] = {{"Coins", Kind::String},    {"Game", Kind::String},
                                           {"GameName", Kind::String}, {"Language", Kind::String},
                                           {"Music", Kind::String},    {"Next", Kind::String},
                                           {"Play", Kind::String},     {"Settings", Kind::String},
                                           {"Sound", Kind::String},    {"Store", Kind::String}};

bool IsBlank(const std::string& text) {
    // True for empty text as well, since the search then finds nothing either.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Reports every string field of the record that holds nothing but white space.
void ReportBlankStrings(const nlohmann::json& record, const std::string& path,
                        std::span<const FieldShape> fields, ProblemSink& sink) {
    for (const FieldShape& field : fields) {
        // Fields of other kinds are passed over, so a full shape table with arrays and numbers in
        // it can be handed in.
        const nlohmann::json* text = FieldOfKind(record, field.key, Kind::String);
        if (text && IsBlank(text->get_ref<const std::string&>())) {
            sink.Report(ChildPath(path, std::string(field.key)), "is empty");
        }
    }
}

// Gives one report for the whole array; the callers still check the children beyond the limit.
void ReportTooMany(const nlohmann::json& array, std::size_t limit, const std::string& path,
                   const char* what, ProblemSink& sink) {
    if (array.size() > limit) {
        sink.Report(path, "has " + std::to_string(array.size()) + " " + what +
                              "; the game reaches only the first " + std::to_string(limit));
    }
}

// Shared by all levels of one document. It only refers to the sink, counts and keyboard, so it
// must not outlive the LintQuestions call that creates it; a null keyboard means no keyboard
// check.
struct LevelContext {
    std::string_view language;
    const LetterSet* keyboard;
    ProblemSink& sink;
    QuestionsStats& stats;
};

// Letters of the level's answers that no key types, by their lower case: the letter as first
// written and the answers that use it in either case.
struct MissingLetter {
    char32_t written;
    // Answer indices in rising order, each listed once.
    std::vector<std::size_t> users;
};
using MissingLetters = std::map<std::string, MissingLetter>;

void ReportTooLong(const std::vector<char32_t>& text, std::size_t limit, const std::string& path,
                   const char* where, ProblemSink& sink) {
    // Counts code points, not bytes: "Äß" is 2 characters though it takes 4 bytes. A text exactly
    // at the limit passes.
    if (text.size() > limit) {
        sink.Report(path, "has " + std::to_string(text.size()) + " characters; " + where +
                              " shows at most " + std::to_string(limit));
    }
}

void LintAnswer(const std::string& answer, std::size_t index, const std::string& path,
                LevelContext& context, MissingLetters& missing) {
    // Text that breaks the basic rules gets this one report and skips the length and keyboard
    // checks.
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
        if (letter != U' ' && !CanType(*context.keyboard, letter)) {
            // Keyed by lower case, so "Ñ" and "ñ" share an entry. try_emplace leaves an existing
            // entry alone, which keeps the form that was written first.
            MissingLetter& entry = missing
                                       .try_emplace(LowerCased(letter, context.keyboard->locale),
                                                    MissingLetter{letter, {}})
                                       .first->second;
            // Comparing with the last user is enough because LintAnswers goes through the answers
            // in rising order: a letter used twice in answer 2 adds index 2 once.
            if (entry.users.empty() || entry.users.back() != index) {
                entry.users.push_back(index);
            }
        }
    }
}

// Gives one message per letter instead of one per answer: a missing "ñ" in answers 0 and 3 is
// reported once, at the level, with "Answers[0], Answers[3]" in brackets.
void ReportMissingLetters(const MissingLetters& missing, const std::string& levelPath,
                          LevelContext& context) {
    for (const auto& [lowered, letter] : missing) {
        std::string used;
        for (const std::size_t index : letter.users) {
            used += (used.empty() ? "" : ", ") + ElementPath("Answers", index);
        }
        context.sink.Report(levelPath, DescribeCodePoint(letter.written) + " is not on the " +
                                           std::string(context.language) + " keyboard (" + used +
                                           ")");
    }
}

// Works through the answers in order, which both the missing letter lists and the duplicate check
// rely on. Entries that are not strings are reported and left out of the answer count.
void LintAnswers(const nlohmann::json& answers, const std::string& path, LevelContext& context,
                 MissingLetters& missing) {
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
            continue;
        }
        const auto& answer = answers[i].get_ref<const std::string&>();
        LintAnswer(answer, i, answerPath, context, missing);
        // emplace does not replace an existing entry, so every repeat points to the first one: for
        // "Paris", "PARIS", "paris", both index 1 and index 2 are called duplicates of Answers[0].
        // Answers with a text problem take part too.
        const auto [first, inserted] = seen.emplace(CaseFolded(answer), i);
        if (!inserted) {
            context.sink.Report(answerPath,
                                "duplicate of " + ElementPath("Answers", first->second));
        }
        ++context.stats.answers;
    }
}

void LintLevel(const nlohmann::json& level, const std::string& path, LevelContext& context) {
    // Counted before the shape check, so a malformed level still counts and LintQuestions does not
    // claim that the document holds no levels.
    ++context.stats.levels;
    if (!CheckRecord(level, path, kLevelShape, context.sink)) {
        return;
    }
    ReportBlankStrings(level, path, kLevelShape, context.sink);
    if (const nlohmann::json* question = FieldOfKind(level, "Question", Kind::String)) {
        const auto text = CodePoints(question->get_ref<const std::string&>());
        // Question text that does not decode is measured as empty and gets no length report.
        ReportTooLong(text.value_or(std::vector<char32_t>{}), kLongestQuestion,
                      ChildPath(path, "Question"), "the question panel", context.sink);
    }
    if (const nlohmann::json* answers = FieldOfKind(level, "Answers", Kind::Array)) {
        // Starts fresh for each level, so a letter missing in two levels is reported in both.
        MissingLetters missing;
        LintAnswers(*answers, ChildPath(path, "Answers"), context, missing);
        ReportMissingLetters(missing, path, context);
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
    // Children are linted in array order, and their index goes into the path, giving for example
    // GamePacks[0].Packs[1].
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

// Returns the counts gathered so far even when problems are found; a root that fails its shape
// check returns them all at their initial values. The name, the static words and the games are
// checked independently, so a problem in one does not hide problems in the others.
QuestionsStats LintQuestions(const nlohmann::json& document, std::string_view language,
                             const LetterSet* keyboard, ProblemSink& sink) {
    QuestionsStats stats;
    if (!CheckRecord(document, "", kRootShape, sink)) {
        return stats;
    }
    if (const nlohmann::json* name = FieldOfKind(document, "languageName", Kind::String);
        name && *name != language) {
        sink.Report("languageName", "is \"" + name->get<std::string>() +
                                        "\" but the file is named for \"" + std::string(language) +
                                        "\"");
    }
    if (const nlohmann::json* words = FieldOfKind(document, "staticDataValues", Kind::Object)) {
        CheckRecord(*words, "staticDataValues", kStaticDataShape, sink);
        ReportBlankStrings(*words, "staticDataValues", kStaticDataShape, sink);
    }
    if (const nlohmann::json* games = FieldOfKind(document, "GamePacks", Kind::Array)) {
        ReportTooMany(*games, kGamesPerLanguage, "GamePacks", "games", sink);
        // Refers to the local stats, so the counts the levels add are the ones tested below and
        // returned.
        LevelContext context{language, keyboard, sink, stats};
        for (std::size_t i = 0; i < games->size(); ++i) {
            LintGamePack((*games)[i], ElementPath("GamePacks", i), context);
        }
        // Reached with no games at all, and also when games or packs exist but contain no level
        // entries.
        if (stats.levels == 0) {
            sink.Report("GamePacks", "holds no levels");
        }
    }
    return stats;
}

}  // namespace topten::content
