// Walking a content directory: reading and parsing each document, then its own checks.
#include "lint/ContentLint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/Languages.h"
#include "lint/LanguagesLint.h"
#include "lint/QuestionsLint.h"

namespace topten::content {

namespace {

namespace fs = std::filesystem;

// Parses a document, reporting unreadable files, malformed JSON and keys repeated within one
// object (the game would silently keep only one of them).
std::optional<nlohmann::json> ReadDocument(const fs::path& file, ProblemSink& sink) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file ends here too, since inserting no characters sets the stream's fail bit.
    if (!in || !(text << in.rdbuf())) {
        sink.Report("", "cannot be read");
        return std::nullopt;
    }
    // A stack with one key set per object still open, the innermost at the back. In {"a": {"a":
    // 1}} the inner "a" goes into its own set, so it is no repeat of the outer one.
    std::vector<std::set<std::string>> openObjects;
    const auto watchKeys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end) {
            openObjects.pop_back();
        } else if (event == Event::key &&
                   !openObjects.back().insert(parsed.get<std::string>()).second) {
            sink.Report("",
                        "key \"" + parsed.get<std::string>() + "\" appears twice in one object");
        }
        // True keeps the parsed value; the callback only watches, so a repeated key is reported
        // and parsing goes on.
        return true;
    };
    try {
        return nlohmann::json::parse(text.str(), watchKeys);
    } catch (const nlohmann::json::parse_error& error) {
        sink.Report("", std::string("is not valid JSON: ") + error.what());
        return std::nullopt;
    }
}

std::vector<fs::path> QuestionFiles(const fs::path& directory) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception, and LintContent then reports that no question files were found.
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the order of the reported problems the same
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Question files come first because the check of languages.json needs the finished set of
// languages that have one. A bad file costs only its own checks: its problems are recorded and the
// walk continues with the next.
LintReport LintContent(const fs::path& directory, const KeyboardLetters& keyboards) {
    LintReport report;
    const fs::path questionsDirectory = directory / "questions";
    LanguageSet languagesWithQuestions;

    const std::vector<fs::path> questionFiles = QuestionFiles(questionsDirectory);
    if (questionFiles.empty()) {
        ProblemSink(questionsDirectory.string(), report.problems)
            .Report("", "no <LanguageName>.json question files found");
    }
    for (const fs::path& file : questionFiles) {
        ProblemSink sink(file.string(), report.problems);
        const std::string language = file.stem().string();
        if (!LanguageIndexOf(language)) {
            sink.Report("", "file name \"" + language + "\" is not one of the game's languages");
            continue;
        }
        // Recorded before the file is read, so a question file with broken JSON is not reported a
        // second time as missing when languages.json marks its language active.
        languagesWithQuestions.insert(language);
        const auto document = ReadDocument(file, sink);
        if (!document) {
            continue;
        }
        const auto keyboard = keyboards.find(language);
        // A null keyboard turns off the keyboard check for this language; the other checks still
        // run.
        const QuestionsStats stats = LintQuestions(
            *document, language, keyboard == keyboards.end() ? nullptr : &keyboard->second, sink);
        // Counts documents that parsed, even those with problems.
        ++report.documents;
        report.levels += stats.levels;
        report.answers += stats.answers;
    }

    ProblemSink languagesSink((directory / "languages.json").string(), report.problems);
    if (const auto languages = ReadDocument(directory / "languages.json", languagesSink)) {
        LintLanguages(*languages, languagesWithQuestions, languagesSink);
        ++report.documents;
    }
    return report;
}

}  // namespace topten::content
