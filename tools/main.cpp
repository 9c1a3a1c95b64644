// topten-content: lints the shipped content, and as admin publishes it to a database and resets
// its level counters there.
//   topten-content lint DIR
//   topten-content publish --database URL --admin-secret-file F DIR
//   topten-content reset-ratings --database URL --admin-secret-file F [--language L] [--games A-B]
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/Languages.h"
#include "lint/ContentLint.h"
#include "lint/GameKeyboards.h"
#include "lint/QuestionsLint.h"
#include "publish/ContentPublish.h"
#include "reset/RatingsReset.h"

namespace {

using namespace topten::content;

// Exit code for a command line that cannot be used, including an unreadable secret file. Lint
// problems and failed database runs exit with 1 and success with 0, so scripts can tell them
// apart.
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: topten-content lint DIR\n"
    "       topten-content publish --database URL --admin-secret-file FILE DIR\n"
    "       topten-content reset-ratings --database URL --admin-secret-file FILE\n"
    "                      [--language NAME] [--games FIRST-LAST]\n";

// Returns the exit code so that a command can print and leave in one statement.
int UsageError(const std::string& message) {
    std::cerr << "topten-content: " << message << "\n" << kUsage;
    return kUsageError;
}

// Adds a plain "s" unless the count is exactly 1: "0 problems", "1 warning". `what` must therefore
// be a noun with a regular plural.
std::string Counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// Lints the folder and prints its problems and warnings; false when there is any problem.
bool LintClean(const std::string& directory, LintReport& report) {
    report = LintContent(directory, GameKeyboards());
    // Warnings share one list with the real problems, so they are counted apart: 5 entries with 2
    // warnings leave 3 problems and fail the folder, while 2 entries that are both warnings pass.
    const auto warnings = static_cast<std::size_t>(
        std::count_if(report.problems.begin(), report.problems.end(),
                      [](const Problem& problem) { return problem.warning; }));
    for (const Problem& problem : report.problems) {
        std::cout << FormatProblem(problem) << "\n";
    }
    // The subtraction below cannot wrap, because the warnings are a subset of the list. The
    // summary goes to stderr, apart from the findings on stdout.
    if (report.problems.size() > warnings) {
        std::cerr << "topten-content lint: "
                  << Counted(report.problems.size() - warnings, "problem") << ", "
                  << Counted(warnings, "warning") << "\n";
        return false;
    }
    return true;
}

int Lint(const std::vector<std::string_view>& arguments) {
    if (arguments.size() != 1) {
        return UsageError("lint takes one content directory");
    }
    LintReport report;
    if (!LintClean(std::string(arguments[0]), report)) {
        return 1;
    }
    // Once LintClean has returned true the list holds nothing but warnings, so its size is the
    // warning count.
    std::cout << "topten-content lint: " << report.documents << " documents, " << report.levels
              << " levels, " << report.answers << " answers, no problems, "
              << Counted(report.problems.size(), "warning") << "\n";
    return 0;
}

// Accepts decimal digits alone. from_chars skips no spaces and takes no sign for an unsigned type,
// and it reports an error on empty text and on overflow.
std::optional<std::size_t> ParseIndex(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "3x" parses as 3 with text left
    // over; the end check refuses it.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "0-1" or a single game "3", within the games a language can have.
bool ParseGames(std::string_view text, RatingsResetRequest& request) {
    const auto dash = text.find('-');
    // Without a dash this substr takes the whole text, and `last` then copies `first`: "3" becomes
    // games 3 to 3. "2-" and "-1" fail on their empty half, and "1-2-3" on the dash left in "2-3".
    const auto first = ParseIndex(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : ParseIndex(text.substr(dash + 1));
    // Both ends are inclusive and count from 0, so with six games "0-5" is the widest range and
    // "5-6" is refused. Checking `last` covers `first` too, as it is not larger. The request is
    // changed only after every check has passed.
    if (!first || !last || *first > *last || *last >= kGamesPerLanguage) {
        return false;
    }
    request.firstGame = *first;
    request.lastGame = *last;
    return true;
}

// Gives nullopt for a file that cannot be opened, is empty or holds only blanks, so a caller never
// gets an empty secret.
std::optional<std::string> ReadSecret(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file already
    // ends here.
    if (!in || !(text << in.rdbuf())) {
        return std::nullopt;
    }
    std::string secret = text.str();
    // Drops the line break that editors leave at the end; leading blanks stay. When all is blank,
    // find_last_not_of gives npos, and npos + 1 wraps to 0, which erases the whole string.
    secret.erase(secret.find_last_not_of(" \t\r\n") + 1);
    if (secret.empty()) {
        return std::nullopt;
    }
    return secret;
}

// The --database and --admin-secret-file pair of the admin commands, checked and read.
struct AdminTarget {
    DatabaseUrl database;
    std::string secret;
};

// `error` must not be null; it is set on each path that returns nullopt. The URL is checked first,
// so a refused one leaves the secret file unread. The message names the file, never its contents.
std::optional<AdminTarget> ReadAdminTarget(std::string_view url, const std::string& secretFile,
                                           std::string* error) {
    const DatabaseUrlParse database = ParseDatabaseUrl(url);
    if (!database.url) {
        *error = database.error;
        return std::nullopt;
    }
    const auto secret = ReadSecret(secretFile);
    if (!secret) {
        *error = "cannot read an admin secret from " + secretFile;
        return std::nullopt;
    }
    return AdminTarget{*database.url, *secret};
}

int ResetRatingsCommand(const std::vector<std::string_view>& arguments) {
    // Defaults for the two optional settings. Keys compare by their text, so an option given on
    // the command line replaces its default, and a repeated option keeps its last value.
    std::map<std::string_view, std::string_view> options = {{"--language", "English"},
                                                            {"--games", "0-1"}};
    // Arguments are read as name and value pairs, hence the step of two. A stray word in a name's
    // place is refused as an unknown option.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name != "--database" && name != "--admin-secret-file" && name != "--language" &&
            name != "--games") {
            return UsageError("unknown option " + std::string(name));
        }
        if (i + 1 >= arguments.size()) {
            return UsageError(std::string(name) + " needs a value");
        }
        options[name] = arguments[i + 1];
    }
    // Has to come before the lookups below, because operator[] would quietly insert an empty value
    // for an absent option.
    if (!options.contains("--database") || !options.contains("--admin-secret-file")) {
        return UsageError("reset-ratings needs --database and --admin-secret-file");
    }

    std::string error;
    const std::optional<AdminTarget> target =
        ReadAdminTarget(options["--database"], std::string(options["--admin-secret-file"]), &error);
    if (!target) {
        return UsageError(error);
    }
    RatingsResetRequest request;
    request.database = target->database;
    request.adminSecret = target->secret;
    request.language = options["--language"];
    // Language and games are both checked before ResetRatings runs, so a mistyped option changes
    // no counters.
    if (!topten::LanguageIndexOf(request.language)) {
        return UsageError("unknown language \"" + request.language + "\"");
    }
    if (!ParseGames(options["--games"], request)) {
        return UsageError("--games takes FIRST-LAST with games 0 to " +
                          std::to_string(kGamesPerLanguage - 1));
    }
    const RatingsResetResult result = ResetRatings(request);
    const std::string games =
        std::to_string(request.firstGame) + "-" + std::to_string(request.lastGame);
    // A failure can come midway. Levels reset before it stay reset, so their count is printed
    // along with the reason.
    if (result.failure) {
        std::cerr << "topten-content reset-ratings: " << *result.failure << "\n"
                  << "topten-content reset-ratings: stopped after " << result.reset
                  << " levels were reset\n";
        return 1;
    }
    std::cout << "topten-content reset-ratings: " << result.reset << " levels of "
              << request.language << " games " << games << " reset, " << result.skipped
              << " empty level slots skipped\n";
    return 0;
}

}  // namespace

// Options and the folder may come in any order. The target is checked first, then the folder is
// linted, and only then is anything published.
int PublishCommand(const std::vector<std::string_view>& arguments) {
    std::map<std::string_view, std::string_view> options;
    std::optional<std::string> directory;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name != "--database" && name != "--admin-secret-file") {
            // Whatever is not a known option is taken as the folder, unless it starts with "--" or
            // a folder was already given. A mistyped option is thus not mistaken for a path.
            if (name.starts_with("--") || directory) {
                return UsageError("publish takes --database, --admin-secret-file and one folder");
            }
            directory = std::string(name);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return UsageError(std::string(name) + " needs a value");
        }
        // Steps past the value here, as the loop itself advances by one; otherwise the value would
        // be read next as the folder.
        options[name] = arguments[++i];
    }
    if (!options.contains("--database") || !options.contains("--admin-secret-file") || !directory) {
        return UsageError("publish needs --database, --admin-secret-file and a content folder");
    }
    std::string error;
    const std::optional<AdminTarget> target =
        ReadAdminTarget(options["--database"], std::string(options["--admin-secret-file"]), &error);
    if (!target) {
        return UsageError(error);
    }
    LintReport report;
    // Publishing relies on a linted folder, so any problem ends the command before the first
    // write. Warnings are printed but do not stop it.
    if (!LintClean(*directory, report)) {
        std::cerr << "topten-content publish: nothing was published\n";
        return 1;
    }
    const PublishResult result =
        PublishContent({target->database, target->secret, std::filesystem::path(*directory)});
    // Languages written before the failure remain in the database, so the message says how many
    // there were.
    if (result.failure) {
        std::cerr << "topten-content publish: " << *result.failure << "\n"
                  << "topten-content publish: stopped after " << result.languages
                  << " languages were written\n";
        return 1;
    }
    std::cout << "topten-content publish: " << result.languages << " languages, " << result.levels
              << " levels (" << result.keptRatings
              << " kept their counters) and the language list\n";
    return 0;
}

int main(int argc, char** argv) {
    // The views point into argv, which lasts for the whole run, so the commands can keep them
    // without copying.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        return UsageError("no command");
    }
    // Relies on the empty check above: with no arguments, begin() + 1 would pass the end.
    const std::vector<std::string_view> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "lint") {
        return Lint(rest);
    }
    if (arguments[0] == "publish") {
        return PublishCommand(rest);
    }
    if (arguments[0] == "reset-ratings") {
        return ResetRatingsCommand(rest);
    }
    if (arguments[0] == "--help" || arguments[0] == "help") {
        // Help that was asked for goes to stdout with exit code 0, whereas UsageError prints the
        // same text to stderr.
        std::cout << kUsage;
        return 0;
    }
    return UsageError("unknown command " + std::string(arguments[0]));
}
