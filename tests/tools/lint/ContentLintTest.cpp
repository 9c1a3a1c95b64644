// The linter over whole content directories: the files it expects, the language list's
// cross-checks, the shipped content, and the command's output and exit status.
#include "lint/ContentLint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lint/GameKeyboards.h"
#include "support/ContentFixtures.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace topten::content {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using test_support::ValidLanguages;
using test_support::ValidQuestions;

// The baseline that the tests below spoil, keyed by path relative to the content directory.
// German.json is present while the language list marks English alone as active, so the "Valid"
// case also shows that a question file may exist for an inactive language.
Files ValidContent() {
    return {{"questions/English.json", ValidQuestions("English").dump()},
            {"questions/German.json", ValidQuestions("German").dump()},  // content not yet live
            {"languages.json", ValidLanguages({"English"}).dump()}};
}

// One problem the linter must report. The file and path must match in full, while the message need
// only contain the given text, so its wording may grow around that part.
struct Expected {
    std::string file;  // relative to the content directory
    std::string path;
    std::string message;  // a part of the message
};

// The spoil function edits the map before anything is written to disk, so a case can add, replace
// or erase whole files. The problems stand in the order of the report, and an empty list means the
// content must pass.
struct DirectoryCase {
    const char* name;
    std::function<void(Files&)> spoil;
    std::vector<Expected> problems;
};

// Test names and failure messages show the case by its name.
void PrintTo(const DirectoryCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentDirectory : public ::testing::TestWithParam<DirectoryCase> {};

// Problems are compared index by index, so their order is part of what is tested: with no question
// files, the complaint about the questions directory must come before the one about
// languages.json.
TEST_P(ContentDirectory, ReportsExactlyTheExpectedProblems) {
    const test::TempDirectory dir("lint");
    Files files = ValidContent();
    GetParam().spoil(files);
    test_support::WriteFiles(dir.Path(), files);

    const LintReport report = LintContent(dir.Path(), GameKeyboards());
    // The report is rendered before the count is checked, because a failed count ends the test
    // before the loop could show what was found.
    std::ostringstream listed;
    for (const Problem& problem : report.problems) {
        listed << "\n  " << FormatProblem(problem);
    }
    // This must stop the test and not merely record a failure: the loop below uses the report's
    // indices on the expected list and would run past its end if the report were longer.
    ASSERT_EQ(report.problems.size(), GetParam().problems.size()) << listed.str();
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const Expected& expected = GetParam().problems[i];
        // The report names a file by its path under the directory passed to LintContent, so the
        // relative name is joined to it first.
        EXPECT_EQ(report.problems[i].file, (dir.Path() / expected.file).string());
        EXPECT_EQ(report.problems[i].path, expected.path);
        EXPECT_NE(report.problems[i].message.find(expected.message), std::string::npos)
            << report.problems[i].message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentDirectory,
    ::testing::Values(
        DirectoryCase{"Valid", [](Files&) {}, {}},
        DirectoryCase{"MissingLanguageList",
                      [](Files& f) { f.erase("languages.json"); },
                      {{"languages.json", "(document)", "cannot be read"}}},
        DirectoryCase{"NoQuestionFiles",
                      [](Files& f) {
                          // Erasing both files gives two problems, not three: one for the
                          // directory without question files and one for English, which is still
                          // active. German is inactive, so its missing file draws no complaint.
                          f.erase("questions/English.json");
                          f.erase("questions/German.json");
                      },
                      {{"questions", "(document)", "no <LanguageName>.json"},
                       {"languages.json", "LanguageDetails[0].isActive",
                        "\"English\" is active but has no questions/English.json"}}},
        DirectoryCase{
            "FileNotNamedForALanguage",
            [](Files& f) { f["questions/Turkish.json"] = ValidQuestions("Turkish").dump(); },
            {{"questions/Turkish.json", "(document)", "is not one of the game's languages"}}},
        DirectoryCase{"InvalidJson",
                      [](Files& f) { f["questions/German.json"] = "{\"GamePacks\": ["; },
                      {{"questions/German.json", "(document)", "is not valid JSON"}}},
        DirectoryCase{
            "KeyTwiceInOneObject",
            [](Files& f) {
                // A json object cannot hold one key twice, so the duplicate is spliced into the
                // dumped text. Offset 1 is just after the opening brace, which leaves the text
                // well-formed JSON with the key once from here and once from the dump.
                std::string text = ValidQuestions("German").dump();
                text.insert(1, "\"languageName\":\"German\",");
                f["questions/German.json"] = text;
            },
            {{"questions/German.json", "(document)", "key \"languageName\" appears twice"}}},
        DirectoryCase{"ElevenLanguages",
                      [](Files& f) {
                          // The fixture lists twelve languages. Erasing index 11, the last one,
                          // leaves 11 entries and keeps the others at their places, so no order
                          // problem joins the count problem.
                          auto languages = ValidLanguages({"English"});
                          languages["LanguageDetails"].erase(11);
                          f["languages.json"] = languages.dump();
                      },
                      {{"languages.json", "LanguageDetails", "has 11 entries"}}},
        DirectoryCase{"LanguagesOutOfOrder",
                      [](Files& f) {
                          // Position matters, not just presence: a swap puts two entries at wrong
                          // indices, and each is reported at its own index.
                          auto languages = ValidLanguages({"English"});
                          std::swap(languages["LanguageDetails"][2],
                                    languages["LanguageDetails"][3]);
                          f["languages.json"] = languages.dump();
                      },
                      {{"languages.json", "LanguageDetails[2].LanguageName",
                        "is \"German\" but language 2 is \"French\""},
                       {"languages.json", "LanguageDetails[3].LanguageName",
                        "is \"French\" but language 3 is \"German\""}}},
        DirectoryCase{"ActiveFlagNotBoolean",
                      [](Files& f) {
                          auto languages = ValidLanguages({"English"});
                          // A string in place of the flag is reported as a wrong type and is not
                          // read as true or false.
                          languages["LanguageDetails"][0]["isActive"] = "yes";
                          f["languages.json"] = languages.dump();
                      },
                      {{"languages.json", "LanguageDetails[0].isActive",
                        "expected true or false, found a string"}}},
        DirectoryCase{"ActiveWithoutQuestions",
                      [](Files& f) {
                          // English keeps its question file, so French, at index 2, is the one
                          // active language without one.
                          f["languages.json"] = ValidLanguages({"English", "French"}).dump();
                      },
                      {{"languages.json", "LanguageDetails[2].isActive",
                        "\"French\" is active but has no questions/French.json"}}},
        // Each language's answers are typed on the game's keyboard of that language.
        DirectoryCase{"LetterNotOnTheKeyboard",
                      [](Files& f) {
                          // Of the two accented letters only "í" is reported, because the German
                          // keyboard has "ä". The path names the level and the message names the
                          // answer, unlike checks that point at the answer itself. German is
                          // inactive here, so inactive languages are checked too.
                          auto questions = ValidQuestions("German");
                          questions["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"][1] =
                              "Pärís";
                          f["questions/German.json"] = questions.dump();
                      },
                      {{"questions/German.json", "GamePacks[0].Packs[0].Levels[0]",
                        "\"í\" (U+00ED) is not on the German keyboard (Answers[1])"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Warnings may stay: they point at answers a typo could confuse.
TEST(ShippedContent, HasNoProblemsAndEveryLetterIsOnItsKeyboard) {
    const LintReport report = LintContent(fs::path(TOPTEN_SOURCE_DIR) / "content", GameKeyboards());
    std::ostringstream listed;
    for (const Problem& problem : report.problems) {
        if (!problem.warning) {
            listed << "\n  " << FormatProblem(problem);
        }
    }
    // The text doubles as the verdict: it stays empty unless a problem that is not a warning was
    // added.
    EXPECT_TRUE(listed.str().empty()) << listed.str();
    // Without levels there would be no answers to check, so this keeps the test from passing on
    // content that was never read.
    EXPECT_GT(report.levels, 0u);
}

TEST(LintCommand, PrintsItsWarningsAndOneSummaryLineAndSucceedsOnTheShippedContent) {
    const test::TempDirectory scratch("lint-command");
    const auto run = test_support::RunProgram(
        {TOPTEN_CONTENT_BINARY, "lint", std::string(TOPTEN_SOURCE_DIR) + "/content"},
        scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> printed;
    // A newline at the end of the output yields no extra empty line here, so the last element is
    // the summary line.
    for (std::string line; std::getline(lines, line);) {
        printed.push_back(line);
    }
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed.back().starts_with("topten-content lint: ")) << run.out;
    EXPECT_NE(printed.back().find(" no problems, "), std::string::npos) << run.out;
    // The summary must count the lines printed before it. Three lines in all must end in "2
    // warnings", two in "1 warning", and a lone summary in "0 warnings".
    EXPECT_TRUE(printed.back().ends_with(std::to_string(printed.size() - 1) +
                                         (printed.size() == 2 ? " warning" : " warnings")))
        << run.out;
    for (std::size_t i = 0; i + 1 < printed.size(); ++i) {
        EXPECT_NE(printed[i].find(": warning: "), std::string::npos) << printed[i];
    }
}

TEST(LintCommand, WarningsAloneDoNotFail) {
    const test::TempDirectory dir("lint-command");
    Files files = ValidContent();
    auto questions = ValidQuestions("English");
    // "Paris" and "Parma" differ in their last two letters, which is close enough for a warning
    // but not for a problem, so the exit status stays 0.
    questions["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"][9] = "Parma";
    files["questions/English.json"] = questions.dump();
    test_support::WriteFiles(dir.Path() / "content", files);

    const auto run = test_support::RunProgram(
        {TOPTEN_CONTENT_BINARY, "lint", (dir.Path() / "content").string()}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string file = (dir.Path() / "content" / "questions" / "English.json").string();
    // The whole output is compared, so any change to the wording breaks this test. The three
    // documents are two question files and the language list; each question file brings one level
    // of ten answers.
    EXPECT_EQ(run.out, file +
                           ": GamePacks[0].Packs[0].Levels[0]: warning: \"Paris\" (Answers[1]) "
                           "and \"Parma\" (Answers[9]) are 2 edits apart: a typo within the "
                           "tolerance of both may open either row\n"
                           "topten-content lint: 3 documents, 2 levels, 20 answers, no problems, "
                           "1 warning\n");
}

TEST(LintCommand, PrintsOneLinePerProblemAndFails) {
    const test::TempDirectory dir("lint-command");
    Files files = ValidContent();
    auto questions = ValidQuestions("English");
    // The answer is spoiled before the question, yet the question is reported first: the order
    // follows the linter's checks, not the edits made here.
    questions["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"][1] = "K2";
    questions["GamePacks"][0]["Packs"][0]["Levels"][0]["Question"] = "";
    files["questions/English.json"] = questions.dump();
    test_support::WriteFiles(dir.Path() / "content", files);

    const auto run = test_support::RunProgram(
        {TOPTEN_CONTENT_BINARY, "lint", (dir.Path() / "content").string()}, dir.Path());
    EXPECT_EQ(run.exitCode, 1);
    const std::string file = (dir.Path() / "content" / "questions" / "English.json").string();
    EXPECT_EQ(run.out, file + ": GamePacks[0].Packs[0].Levels[0].Question: is empty\n" + file +
                           ": GamePacks[0].Packs[0].Levels[0].Answers[1]: \"2\" (U+0032) is not "
                           "a letter or a space (spell numbers and symbols out in words)\n");
    // On failure the summary goes to the error stream and standard output holds just the problem
    // lines. On success the summary is the last line of standard output.
    EXPECT_EQ(run.err, "topten-content lint: 2 problems, 0 warnings\n");
}

// Status 2 sets a wrong call apart from status 1, which means the content has problems.
TEST(LintCommand, RefusesAMissingDirectoryArgument) {
    const test::TempDirectory scratch("lint-command");
    EXPECT_EQ(test_support::RunProgram({TOPTEN_CONTENT_BINARY, "lint"}, scratch.Path()).exitCode,
              2);
}

}  // namespace
}  // namespace topten::content
