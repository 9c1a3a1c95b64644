// The question-data checks, one small fixture per kind of problem on an otherwise valid document.
#include "lint/QuestionsLint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lint/GameKeyboards.h"
#include "support/ContentFixtures.h"

namespace topten::content {
namespace {

using nlohmann::json;

// Must name the same level that Level() returns, written the way the linter writes paths; the
// cases append their key to it.
const std::string kLevelPath = "GamePacks[0].Packs[0].Levels[0]";

// Returns a fresh document by value, so a test can spoil it without touching another test's copy.
json ValidDocument() {
    return test_support::ValidQuestions("English");
}

// Returns a reference into the document, so edits through it change the fixture itself. Adding
// levels, packs or games can move the array elements, so take the reference again after that.
json& Level(json& document) {
    return document["GamePacks"][0]["Packs"][0]["Levels"][0];
}
json& Answers(json& document) {
    return Level(document)["Answers"];
}

// Without a keyboard the check for letters missing from it is left out, which lets most tests
// judge the text rules alone. The file name is made from the language, since the linter compares
// the document's languageName with the language it is given.
Problems Lint(const json& document, const char* language = "English",
              const LetterSet* keyboard = nullptr) {
    // The sink writes into this list, so the list is declared first and outlives it.
    Problems problems;
    ProblemSink sink(std::string(language) + ".json", problems);
    LintQuestions(document, language, keyboard, sink);
    return problems;
}

// Each problem starts on a new line, so the list reads well after the assertion's own text.
std::string Listed(const Problems& problems) {
    std::string listed;
    for (const Problem& problem : problems) {
        listed += "\n  " + FormatProblem(problem);
    }
    return listed;
}

// A pack of one level of its own.
json OnePack(std::size_t n) {
    // The outer braces become an object because their single pair starts with a string, and the
    // inner ones become an array holding one level. Callers pass a different number for each pack,
    // so that no two levels repeat a question or a set of answers, which the linter would report
    // too.
    return {{"Levels", {test_support::DistinctLevel(n)}}};
}

// Gives access to the optional lists of other spellings. Reading a missing key through operator[]
// inserts null, which is then replaced by one empty list per answer: ten answers give ten lists. A
// case can then fill one row without tripping the check that the list counts match. A later call
// finds the array and returns it as it is.
json& Alternatives(json& document) {
    json& accepted = Level(document)["AcceptedAnswers"];
    if (accepted.is_null()) {
        accepted = json::array();
        for (std::size_t i = 0; i < Answers(document).size(); ++i) {
            accepted.push_back(json::array());
        }
    }
    return accepted;
}

// A case must break a single rule, since the test accepts exactly one problem. The path is
// compared in full and the message in part. The warning flag defaults to false, so cases that
// expect a warning must set it.
struct ProblemCase {
    const char* name;
    std::function<void(json&)> spoil;
    std::string path;
    std::string message;  // a part of the expected message
    bool warning = false;
};

// Test names and failure messages show the case by its name.
void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionsProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(QuestionsProblem, IsReportedOnceAtItsPath) {
    json document = ValidDocument();
    GetParam().spoil(document);
    const Problems problems = Lint(document);
    // Stops the test here, because the lines below read the first problem, which an empty list
    // does not have.
    ASSERT_EQ(problems.size(), 1u) << Listed(problems);
    EXPECT_EQ(problems[0].file, "English.json");
    EXPECT_EQ(problems[0].path, GetParam().path);
    EXPECT_NE(problems[0].message.find(GetParam().message), std::string::npos)
        << problems[0].message;
    EXPECT_EQ(problems[0].warning, GetParam().warning);
}

// A missing key is reported at the object that should hold it, while an empty or unknown one has a
// path of its own: without "Store" the path is staticDataValues, but an empty "Play" gives
// staticDataValues.Play. A value of the wrong type must also not set off further complaints about
// what it should contain. 4294967296 is 2 to the power of 32, so it fits neither a signed nor an
// unsigned 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Shapes, QuestionsProblem,
    ::testing::Values(
        ProblemCase{"RootNotObject", [](json& d) { d = json::array(); }, "(document)",
                    "expected an object, found an array"},
        ProblemCase{"MissingLanguageName", [](json& d) { d.erase("languageName"); }, "(document)",
                    "missing key \"languageName\""},
        ProblemCase{"LanguageNameOfAnotherFile", [](json& d) { d["languageName"] = "German"; },
                    "languageName", "named for \"English\""},
        ProblemCase{"MissingStaticWord", [](json& d) { d["staticDataValues"].erase("Store"); },
                    "staticDataValues", "missing key \"Store\""},
        ProblemCase{"EmptyStaticWord", [](json& d) { d["staticDataValues"]["Play"] = ""; },
                    "staticDataValues.Play", "is empty"},
        ProblemCase{"GamePacksNotArray", [](json& d) { d["GamePacks"] = json::object(); },
                    "GamePacks", "expected an array, found an object"},
        ProblemCase{"LevelNotObject",
                    [](json& d) { d["GamePacks"][0]["Packs"][0]["Levels"][0] = "level"; },
                    kLevelPath, "expected an object, found a string"},
        ProblemCase{"UnknownLevelKey", [](json& d) { Level(d)["Answer"] = json::array(); },
                    kLevelPath + ".Answer", "unknown key"},
        ProblemCase{"MissingSource", [](json& d) { Level(d).erase("Source"); }, kLevelPath,
                    "missing key \"Source\""},
        ProblemCase{"MissingYear", [](json& d) { Level(d).erase("Year"); }, kLevelPath,
                    "missing key \"Year\""},
        ProblemCase{"EmptySource", [](json& d) { Level(d)["Source"] = " "; },
                    kLevelPath + ".Source", "is empty"},
        ProblemCase{"AlternativesNotAnArray", [](json& d) { Level(d)["AcceptedAnswers"] = "Roma"; },
                    kLevelPath + ".AcceptedAnswers", "expected an array"},
        ProblemCase{"AlternativesNotOneListPerAnswer",
                    [](json& d) { Level(d)["AcceptedAnswers"] = {{"Roma"}}; },
                    kLevelPath + ".AcceptedAnswers", "has 1 lists; it needs one per answer, 10"},
        ProblemCase{"AlternativesOfAnAnswerNotAList",
                    [](json& d) { Alternatives(d)[3] = "Madrid"; },
                    kLevelPath + ".AcceptedAnswers[3]", "expected an array of strings"},
        ProblemCase{"AlternativeNotAString", [](json& d) { Alternatives(d)[3] = {7}; },
                    kLevelPath + ".AcceptedAnswers[3][0]", "expected a string"},
        ProblemCase{"AnswersNotArray", [](json& d) { Answers(d) = "Rome"; },
                    kLevelPath + ".Answers", "expected an array"},
        ProblemCase{"AnswerNotString", [](json& d) { Answers(d)[3] = 7; },
                    kLevelPath + ".Answers[3]", "expected a string"},
        ProblemCase{"YearWithFraction", [](json& d) { Level(d)["Year"] = 2023.5; },
                    kLevelPath + ".Year", "expected a 32-bit integer"},
        ProblemCase{"YearBeyond32Bits", [](json& d) { Level(d)["Year"] = 4294967296LL; },
                    kLevelPath + ".Year", "out of the 32-bit range"},
        ProblemCase{"YearAsText", [](json& d) { Level(d)["Year"] = "2023"; }, kLevelPath + ".Year",
                    "found a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a case adds levels, they come from DistinctLevel with different numbers. Repeated ones
// would also be reported as the same question or the same answers, and the test would then see
// more than one problem.
INSTANTIATE_TEST_SUITE_P(
    Sizes, QuestionsProblem,
    ::testing::Values(ProblemCase{"NineAnswers", [](json& d) { Answers(d).erase(9); },
                                  kLevelPath + ".Answers",
                                  "has 9 answers; a level needs at least 10"},
                      ProblemCase{"ElevenLevelsInAPack",
                                  [](json& d) {
                                      // The list is emptied and rebuilt, so it holds exactly the
                                      // distinct levels 0 to 10 and nothing of the fixture's own
                                      // level.
                                      json& levels = d["GamePacks"][0]["Packs"][0]["Levels"];
                                      levels = json::array();
                                      for (std::size_t i = 0; i < 11; ++i) {
                                          levels.push_back(test_support::DistinctLevel(i));
                                      }
                                  },
                                  "GamePacks[0].Packs[0].Levels", "has 11 levels"},
                      ProblemCase{"TwentyOnePacks",
                                  [](json& d) {
                                      // The current size serves as the level number. It grows by
                                      // one with each pack added, so the numbers never repeat.
                                      json& packs = d["GamePacks"][0]["Packs"];
                                      while (packs.size() < 21) {
                                          packs.push_back(OnePack(packs.size()));
                                      }
                                  },
                                  "GamePacks[0].Packs", "has 21 packs"},
                      ProblemCase{"SevenGames",
                                  [](json& d) {
                                      // The same scheme one step higher up: each new game holds
                                      // one pack with one level, numbered by the count of games so
                                      // far.
                                      json& games = d["GamePacks"];
                                      while (games.size() < 7) {
                                          games.push_back({{"Packs", {OnePack(games.size())}}});
                                      }
                                  },
                                  "GamePacks", "has 7 games"},
                      ProblemCase{"NoLevels", [](json& d) { d["GamePacks"] = json::array(); },
                                  "GamePacks", "holds no levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// Duplicates are found without regard to case and reported at the later entry, which names the
// earlier one. Blank text counts as empty. The number of answers must stand by itself in the
// question: "2010" and "103" both contain "10", yet neither satisfies the check.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuestionsProblem,
    ::testing::Values(
        ProblemCase{"DuplicateInOtherCase", [](json& d) { Answers(d)[9] = "rOME"; },
                    kLevelPath + ".Answers[9]", "duplicate of Answers[0]"},
        ProblemCase{"DuplicateInOtherCaseBeyondAscii",
                    [](json& d) {
                        // "É" lies outside ASCII, so lowering ASCII letters alone would leave
                        // these two different. The pair is reported at index 8, the later one.
                        Answers(d)[4] = "École";
                        Answers(d)[8] = "ÉCOLE";
                    },
                    kLevelPath + ".Answers[8]", "duplicate of Answers[4]"},
        ProblemCase{"EmptyQuestion", [](json& d) { Level(d)["Question"] = ""; },
                    kLevelPath + ".Question", "is empty"},
        ProblemCase{"BlankShortQuestion", [](json& d) { Level(d)["ShortQuestion"] = "  "; },
                    kLevelPath + ".ShortQuestion", "is empty"},
        // Characters, not bytes: "ü" is two bytes of UTF-8.
        ProblemCase{"QuestionLongerThanItsPanel",
                    [](json& d) {
                        // The text starts with "10 " so that the check for the number of answers
                        // stays quiet. The loop adds letters while the count is at most 120 and so
                        // stops at 121: 3 characters and 118 times "ü". Counted in bytes it would
                        // be 239, so the 121 in the message proves that characters are counted.
                        std::string question = "10 ";
                        while (CodePoints(question)->size() <= kLongestQuestion) {
                            question += "ü";
                        }
                        Level(d)["Question"] = question;
                    },
                    kLevelPath + ".Question",
                    "has 121 characters; the question panel shows at most 120"},
        ProblemCase{"AnswerLongerThanItsRow",
                    [](json& d) { Answers(d)[2] = "Saint Vincent and the Grenadines Isles"; },
                    kLevelPath + ".Answers[2]",
                    "has 38 characters; an answer row shows at most 32"},
        ProblemCase{"QuestionWithoutItsNumber",
                    [](json& d) { Level(d)["Question"] = "The ten largest capitals"; },
                    kLevelPath + ".Question", "does not say in digits how many answers it wants"},
        ProblemCase{"QuestionWithTheNumberOnlyInsideAnother",
                    [](json& d) { Level(d)["Question"] = "Capitals in 2010 and 103 more"; },
                    kLevelPath + ".Question", "does not say in digits"},
        ProblemCase{"SameQuestionTwiceInALanguage",
                    [](json& d) {
                        // Only the question is replaced, so the level's own answers keep the
                        // same-answers check quiet. The level goes into a new game, which shows
                        // that questions are compared across the whole document and not just
                        // within a pack.
                        json level = test_support::DistinctLevel(0);
                        level["Question"] = "THE 10 capitals";
                        d["GamePacks"].push_back({{"Packs", {{{"Levels", {level}}}}}});
                    },
                    "GamePacks[1].Packs[0].Levels[0]",
                    "asks the same question as GamePacks[0].Packs[0].Levels[0]"},
        ProblemCase{"SameAnswersTwiceInALanguage",
                    [](json& d) {
                        // The level keeps its own question and takes over the answers, with two of
                        // them swapped and one in capitals. It must still match, so neither order
                        // nor case makes a set of answers different.
                        json level = test_support::DistinctLevel(0);
                        level["Answers"] = Answers(d);
                        std::swap(level["Answers"][0], level["Answers"][9]);
                        level["Answers"][4] = "LISBON";
                        d["GamePacks"][0]["Packs"][0]["Levels"].push_back(level);
                    },
                    "GamePacks[0].Packs[0].Levels[1]",
                    "has the same answers as GamePacks[0].Packs[0].Levels[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Other accepted spellings, judged with the answers as the game matches them.
INSTANTIATE_TEST_SUITE_P(
    Alternatives, QuestionsProblem,
    ::testing::Values(
        ProblemCase{"AlternativeWithADigit", [](json& d) { Alternatives(d)[2] = {"Berlin2"}; },
                    kLevelPath + ".AcceptedAnswers[2][0]", "\"2\" (U+0032) is not a letter"},
        ProblemCase{
            "AlternativeLongerThanARow",
            [](json& d) { Alternatives(d)[5] = {"Wien the capital of the Republic of Austria"}; },
            kLevelPath + ".AcceptedAnswers[5][0]", "has 43 characters"},
        ProblemCase{"AlternativeSameAsItsAnswer", [](json& d) { Alternatives(d)[2] = {"BERLIN"}; },
                    kLevelPath + ".AcceptedAnswers[2][0]",
                    "is the same as its answer \"Berlin\" (Answers[2])"},
        ProblemCase{"AlternativeSameAsAnotherAnswer",
                    [](json& d) {
                        // The harmless first spelling puts the clash at index 1, which shows that
                        // the path counts within the row's own list.
                        Alternatives(d)[1] = {"Paname", "rome"};
                    },
                    kLevelPath + ".AcceptedAnswers[1][1]", "is the same as \"Rome\" (Answers[0])"},
        ProblemCase{"AlternativeSameAsAnotherAlternative",
                    [](json& d) {
                        // The same spelling in two rows would leave open which row it belongs to.
                        // The later row is reported and points back to the earlier one.
                        Alternatives(d)[0] = {"Roma"};
                        Alternatives(d)[5] = {"ROMA"};
                    },
                    kLevelPath + ".AcceptedAnswers[5][0]",
                    "is the same as \"Roma\" (AcceptedAnswers[0][0])"},
        ProblemCase{"AlternativeTwiceForOneAnswer",
                    [](json& d) {
                        // A repeat within one row is a problem too, although spellings of one row
                        // may be close to each other.
                        Alternatives(d)[8] = {"Athina", "athina"};
                    },
                    kLevelPath + ".AcceptedAnswers[8][1]",
                    "is the same as \"Athina\" (AcceptedAnswers[8][0])"},
        // Two edits apart, each forgiving one: "Pariz" is within the tolerance of both.
        ProblemCase{"AnswersOneTypoApart", [](json& d) { Answers(d)[9] = "Parma"; }, kLevelPath,
                    "\"Paris\" (Answers[1]) and \"Parma\" (Answers[9]) are 2 edits apart", true},
        ProblemCase{"AlternativeOneTypoFromAnotherAnswer",
                    [](json& d) {
                        // "Medlin" becomes "Berlin" by changing two letters. A warning about a
                        // close pair carries the level's path, since it concerns two rows, and the
                        // message says where both spellings are.
                        Alternatives(d)[9] = {"Baile Atha Cliath", "Medlin"};
                    },
                    kLevelPath,
                    "\"Berlin\" (Answers[2]) and \"Medlin\" (AcceptedAnswers[9][1]) are 2 edits",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the warning cases: pairs that are just as close but must not be reported,
// because they are too short or belong to the same row.
TEST(QuestionsLint, AcceptsAlternativesAndSpellingsThatNoTypoConfuses) {
    json document = ValidDocument();
    // "Mali" and "Bali" are one edit apart, closer than "Paris" and "Parma", so it is their length
    // alone that keeps them from being reported.
    Answers(document)[0] = "Mali";  // four letters or fewer are typed exactly
    Answers(document)[9] = "Bali";
    Alternatives(document)[1] = {"Paname"};
    Alternatives(document)[2] = {"Berlino", "Berlijn"};  // one row: its spellings may be close
    // These two are 2 edits apart, the distance that draws a warning between different rows.
    Alternatives(document)[8] = {"Athina", "Athen"};
    const Problems problems = Lint(document);
    EXPECT_TRUE(problems.empty()) << Listed(problems);

    // The key is optional.
    Level(document).erase("AcceptedAnswers");
    EXPECT_TRUE(Lint(document).empty());
}

// One answer text that must be refused, together with a part of the reason given.
struct AnswerCase {
    const char* name;
    const char* answer;
    const char* message;  // a part of the expected message
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class AnswerTextRule : public ::testing::TestWithParam<AnswerCase> {};

// The text replaces one answer of a valid level and must cause one problem at that answer's own
// path. No keyboard is passed, so the refusal comes from the rules for answer text alone.
TEST_P(AnswerTextRule, RefusesTheAnswer) {
    json document = ValidDocument();
    Answers(document)[2] = GetParam().answer;
    const Problems problems = Lint(document);
    ASSERT_EQ(problems.size(), 1u) << Listed(problems);
    EXPECT_EQ(problems[0].path, kLevelPath + ".Answers[2]");
    EXPECT_NE(problems[0].message.find(GetParam().message), std::string::npos)
        << problems[0].message;
}

// Some of these look right on screen. "Cafe" with U+0301 reads as "Café", but the accent is a
// separate code point and not a letter, and U+00A0 looks like a space without being the one
// allowed. In "Caf\xc3" the last byte opens a two-byte sequence that never ends. A tab is named by
// its code point without being printed.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTextRule,
    ::testing::Values(AnswerCase{"Hyphen", "Baden-Baden",
                                 "\"-\" (U+002D) is not a letter or a space"},
                      AnswerCase{"Digit", "K2", "\"2\" (U+0032)"},
                      AnswerCase{"Apostrophe", "O'Hare", "\"'\" (U+0027)"},
                      AnswerCase{"Tab", "New\tYork", "U+0009 is not a letter"},
                      AnswerCase{"CombiningAccent", "Cafe\u0301", "(U+0301)"},
                      AnswerCase{"NoBreakSpace", "New\u00a0York", "(U+00A0)"},
                      AnswerCase{"IllFormedUtf8", "Caf\xc3", "not well-formed UTF-8"},
                      AnswerCase{"Empty", "", "answer is empty"},
                      AnswerCase{"LeadingSpace", " Rome", "starts or ends with a space"},
                      AnswerCase{"TrailingSpace", "Rome ", "starts or ends with a space"},
                      AnswerCase{"DoubleSpace", "New  York", "two spaces in a row"}),
    [](const auto& info) { return std::string(info.param.name); });

// Which letters count does not depend on the document's language as long as no keyboard is given.
// The list has eleven answers, which shows that ten is the least a level needs and not a fixed
// size.
TEST(QuestionsLint, AcceptsLettersOfEveryScriptAndMoreAnswersThanRows) {
    json document = ValidDocument();
    Answers(document) = {"Straße",
                         "Ærø",
                         "İstanbul",
                         "Москва",
                         "東京",
                         "Zürich",
                         "Kraków",
                         "São Paulo",
                         "Çanakkale",
                         "Αθήνα",
                         "Saint Kitts and Nevis"};
    const Problems problems = Lint(document);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST(QuestionsLint, AcceptsTheLongestQuestionAndAnswer) {
    json document = ValidDocument();
    // "The 10 " is 7 characters long, so 113 more make exactly 120, the most the panel shows. With
    // the case of 121 characters this pins the limit from both sides.
    Level(document)["Question"] = "The 10 " + std::string(kLongestQuestion - 7, 'Q');
    Answers(document)[2] = "Saint Vincent and the Grenadines";
    // Checks the test's own data: if the limit changes, this text no longer sits on it and must be
    // replaced. The text is plain ASCII, so its size in bytes is its number of characters.
    ASSERT_EQ(Answers(document)[2].get<std::string>().size(), kLongestAnswer);
    const Problems problems = Lint(document);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// Answers and other spellings are gathered per level, and capital and small forms count as one
// letter. "Æ" in Answers[1] and "æ" in Answers[3] therefore give one problem that lists both
// places.
TEST(QuestionsLint, ReportsEachLetterMissingFromTheKeyboardOncePerLevel) {
    // Lint() takes a pointer to the set, so a named copy is kept here that lives through the call.
    const LetterSet german = GameKeyboards().at("German");
    json document = ValidDocument();
    // Must agree with the language passed to Lint(), or a further problem at languageName would
    // upset the count.
    document["languageName"] = "German";
    Answers(document)[0] = "ärger";  // keys and tiles may differ in case
    Answers(document)[1] = "Ærø";
    Answers(document)[3] = "Øre æbler";
    Answers(document)[4] = "Crème";
    Alternatives(document)[6] = {"Prag", "Praha Øst"};
    const Problems problems = Lint(document, "German", &german);
    ASSERT_EQ(problems.size(), 3u) << Listed(problems);
    for (const Problem& problem : problems) {
        EXPECT_EQ(problem.path, kLevelPath);
    }
    // The three come in rising code point order, C6, E8, F8, and not as they appear: "ø" already
    // occurs in Answers[1], before "è" in Answers[4]. The form shown is the first one met, so "Æ"
    // is a capital and "ø" is small.
    EXPECT_EQ(problems[0].message,
              "\"Æ\" (U+00C6) is not on the German keyboard (Answers[1], Answers[3])");
    EXPECT_EQ(problems[1].message, "\"è\" (U+00E8) is not on the German keyboard (Answers[4])");
    EXPECT_EQ(problems[2].message,
              "\"ø\" (U+00F8) is not on the German keyboard (Answers[1], Answers[3], "
              "AcceptedAnswers[6][1])");
}

// The same document is checked against two letter sets under the same language name. The outcomes
// differ, so the case rules must come from the set and not from the name.
TEST(QuestionsLint, ComparesLettersByTheCaseRulesOfTheLanguage) {
    // The Turkish keys "I" and "İ" are the capitals of "ı" and "i".
    const LetterSet turkish = GameKeyboards().at("Turkey");
    // Holds both "I" and "İ" but is built without naming a language, so it pairs "I" with "i" and
    // leaves "ı" without a key.
    const LetterSet root = MakeLetterSet("QWERTYUIOPĞÜASDFGHJKLŞİZXCVBNMÖÇ");
    json document = ValidDocument();
    document["languageName"] = "Turkey";
    Answers(document)[0] = "istanbul";
    // "Iğdır" needs "ı", which the Turkish set finds under its key "I". With the other set this is
    // the one letter reported, while "istanbul" passes with both.
    Answers(document)[1] = "Iğdır";
    const Problems problems = Lint(document, "Turkey", &turkish);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    EXPECT_EQ(Lint(document, "Turkey", &root).size(), 1u);  // no key types "ı" by those rules
}

}  // namespace
}  // namespace topten::content
