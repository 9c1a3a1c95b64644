// The counter reset as an admin runs it: topten-content against a real topten-server seeded with
// a small content set whose levels carry non-zero counters.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "ServerHarness.h"
#include "support/AdminDatabase.h"
#include "support/ContentFixtures.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace topten::content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::RunProgram;

// English: game 0 with packs of 3 and 2 levels, game 1 with one level, game 2 with one level.
json EnglishQuestions() {
    // The packs differ in size on purpose: 3 + 2 levels in game 0 and one each in games 1 and 2,
    // so a reset that assumed equal packs would miscount. In these nested braces, a list made only
    // of pairs that start with a string becomes a JSON object, and other lists become arrays.
    const json level = test_support::ValidLevel();
    json document = test_support::ValidQuestions("English");
    document["GamePacks"] = {
        {{"Packs", {{{"Levels", {level, level, level}}}, {{"Levels", {level, level}}}}}},
        {{"Packs", {{{"Levels", {level}}}}}},
        {{"Packs", {{{"Levels", {level}}}}}}};
    return document;
}

// Builds the node path from zero-based indexes. ("English", 0, 1, 1) gives
// "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/1/Levels/1/Ratings".
std::string RatingsNode(const std::string& language, int game, int pack, int level) {
    return "GameQuestionsData/" + language + "LanguageData/GamePacks/" + std::to_string(game) +
           "/Packs/" + std::to_string(pack) + "/Levels/" + std::to_string(level) + "/Ratings";
}

// Compared as a whole with what the database returns, so a missing or an extra key fails a test as
// much as a wrong number.
json Counters(int positive, int negative) {
    return {{"positiveRating", positive}, {"negativeRating", negative}};
}

// Starts a fresh server for each test, seeded with English and German content, then puts votes_ on
// it. Tests run the reset and compare the nodes in votes_ with what they held before.
class RatingsReset : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::string(TOPTEN_SERVER_BINARY).empty()) {
            GTEST_SKIP() << "topten-server is not part of this build";
        }
        test_support::WriteFiles(
            dir_.Path() / "content",
            {{"questions/English.json", EnglishQuestions().dump()},
             {"questions/German.json", test_support::ValidQuestions("German").dump()},
             {"languages.json", test_support::ValidLanguages({"English", "German"}).dump()}});
        server_.emplace(dir_.Path() / "data",
                        std::vector<std::string>{"--host", "127.0.0.1", "--seed",
                                                 (dir_.Path() / "content").string()});
        ASSERT_FALSE(server_->Url().empty()) << "topten-server did not start";
        std::ifstream secretFile(SecretFile());
        // Takes the first line without its newline, since the secret goes into the auth query as
        // it is.
        std::getline(secretFile, secret_);
        ASSERT_FALSE(secret_.empty());
        database_ = test_support::AdminDatabase(server_->Url(), secret_);

        // Votes go in through the database once the server is up, because the seeded levels carry
        // no counters of their own.
        for (const auto& [node, counters] : votes_) {
            ASSERT_TRUE(database_.Put(node, counters)) << node;
        }
    }

    fs::path SecretFile() const { return dir_.Path() / "data" / "admin-secret"; }

    // The required options always come first and extra is appended, so an empty extra exercises
    // the command's default language and games.
    test_support::ProgramOutput Reset(const std::vector<std::string>& extra,
                                      const fs::path& secretFile) const {
        std::vector<std::string> arguments = {TOPTEN_CONTENT_BINARY, "reset-ratings",
                                              "--database",          server_->Url(),
                                              "--admin-secret-file", secretFile.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunProgram(arguments, dir_.Path());
    }

    // The first three entries lie inside the default range of English games 0 to 1. English game 2
    // and German lie outside it and show whether a reset reaches too far.
    const std::vector<std::pair<std::string, json>> votes_ = {
        {RatingsNode("English", 0, 0, 1), Counters(5, 2)},
        {RatingsNode("English", 0, 1, 1), Counters(1, 0)},
        {RatingsNode("English", 1, 0, 0), Counters(7, 7)},
        {RatingsNode("English", 2, 0, 0), Counters(3, 3)},
        {RatingsNode("German", 0, 0, 0), Counters(4, 4)},
    };

    // Outlives server_, since members are destroyed in reverse order of declaration.
    const test::TempDirectory dir_{"reset"};
    std::optional<server::test::ServerProcess> server_;
    std::string secret_;
    test_support::AdminDatabase database_;
};

TEST_F(RatingsReset, ZeroesEveryEnglishLevelOfGamesZeroAndOneAndNothingElse) {
    const auto run = Reset({}, SecretFile());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The 6 levels are 3 + 2 in game 0 and 1 in game 1. Together with the 394 skipped slots, the
    // command went through 400 slots for the two games.
    EXPECT_EQ(run.out,
              "topten-content reset-ratings: 6 levels of English games 0-1 reset, 394 empty level "
              "slots skipped\n");

    // Three of these levels had votes and three never got any. All six must read as zeros
    // afterwards.
    for (const auto& [game, pack, level] : std::vector<std::tuple<int, int, int>>{
             {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}}) {
        EXPECT_EQ(database_.Get(RatingsNode("English", game, pack, level)), Counters(0, 0))
            << game << "/" << pack << "/" << level;
    }
    // The next game and the other language keep their votes.
    EXPECT_EQ(database_.Get(RatingsNode("English", 2, 0, 0)), Counters(3, 3));
    EXPECT_EQ(database_.Get(RatingsNode("German", 0, 0, 0)), Counters(4, 4));
    // The levels keep their questions, and no level appears where the content has none.
    EXPECT_EQ(
        database_.Get("GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/1/Levels/1/Answers"),
        test_support::ValidLevel()["Answers"]);
    // Writing counters to an empty slot would create the pack or level around it, so the sizes
    // must still be the seeded ones.
    EXPECT_EQ(database_.Get("GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs").size(), 2u);
    EXPECT_EQ(
        database_.Get("GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/1/Levels").size(),
        2u);
    // A node that does not exist reads as null. Game 1 has only pack 0.
    EXPECT_EQ(database_.Get("GameQuestionsData/EnglishLanguageData/GamePacks/1/Packs/3"),
              json(nullptr));
    // True only when both searches return npos, whose sum wraps to the same value as the product.
    EXPECT_EQ(run.out.find(secret_) + run.err.find(secret_), 2 * std::string::npos);
}

TEST_F(RatingsReset, TakesTheLanguageAndGamesGiven) {
    // The range includes both ends, so "0-0" selects game 0 alone.
    const auto run = Reset({"--language", "German", "--games", "0-0"}, SecretFile());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(database_.Get(RatingsNode("German", 0, 0, 0)), Counters(0, 0));
    // English game 0 has votes too and must keep them: the language given replaces the default
    // instead of adding to it.
    for (const auto& [node, counters] : votes_) {
        if (node.starts_with("GameQuestionsData/English")) {
            EXPECT_EQ(database_.Get(node), counters) << node;
        }
    }
}

TEST_F(RatingsReset, FailsWithoutTheAdminSecretAndChangesNothing) {
    const fs::path wrongSecret = dir_.Path() / "wrong-secret";
    std::ofstream(wrongSecret) << "not-the-secret\n";
    const auto run = Reset({}, wrongSecret);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("HTTP 401"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not-the-secret"), std::string::npos) << run.err;
    // Every vote is still there, including those a default reset would have cleared.
    for (const auto& [node, counters] : votes_) {
        EXPECT_EQ(database_.Get(node), counters) << node;
    }
}

// Uses no fixture because it needs no server, so it also runs in builds without topten-server.
TEST(RatingsResetCommand, FailsWhenTheServerCannotBeReached) {
    const test::TempDirectory dir("reset");
    std::ofstream(dir.Path() / "secret") << "secret\n";
    // Port 9 (discard) is not served on test machines; the connection is refused at once.
    const auto run =
        RunProgram({TOPTEN_CONTENT_BINARY, "reset-ratings", "--database", "http://127.0.0.1:9/",
                    "--admin-secret-file", (dir.Path() / "secret").string()},
                   dir.Path());
    // A failed request ends with 1, while refused arguments end with 2. ResetUsage relies on that
    // difference.
    EXPECT_EQ(run.exitCode, 1);
    // The message starts from the node that could not be read, which is the game list of the
    // default language.
    EXPECT_NE(run.err.find("GameQuestionsData/EnglishLanguageData/GamePacks: "), std::string::npos)
        << run.err;
}

// One wrong command line. The name also becomes part of the test name, so it must be unique and
// hold only letters, digits or underscores.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;  // after "reset-ratings"; SECRET is the secret file
};

// Test names and failure messages show the case by its name.
void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << c.name;
}

class ResetUsage : public ::testing::TestWithParam<UsageCase> {};

// Nothing listens at the address most cases use, so a command that got as far as a request would
// exit with 1. Exit code 2 therefore shows that the arguments were refused first.
TEST_P(ResetUsage, IsRefusedBeforeAnyRequest) {
    const test::TempDirectory dir("reset");
    std::ofstream(dir.Path() / "secret") << "secret\n";
    // Opening the stream is enough to create an empty file.
    std::ofstream(dir.Path() / "empty");
    std::vector<std::string> arguments = {TOPTEN_CONTENT_BINARY, "reset-ratings"};
    for (const std::string& argument : GetParam().arguments) {
        // The cases are built before the temporary directory exists, so they hold placeholder
        // words that are replaced by real paths here.
        arguments.push_back(argument == "SECRET"  ? (dir.Path() / "secret").string()
                            : argument == "EMPTY" ? (dir.Path() / "empty").string()
                                                  : argument);
    }
    const auto run = RunProgram(arguments, dir.Path());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
}

// An acceptable root, so the cases that use it are refused for their own mistake and not for the
// database.
const std::string kLoopback = "http://127.0.0.1:9/";

// Each case has one mistake. The language becomes part of a node path, so a text with slashes must
// not pass as a language name. A range is refused when it ends too high as well as when it ends
// before it starts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ResetUsage,
    ::testing::Values(
        UsageCase{"NoDatabase", {"--admin-secret-file", "SECRET"}},
        UsageCase{"NoSecretFile", {"--database", kLoopback}},
        UsageCase{"EmptySecret", {"--database", kLoopback, "--admin-secret-file", "EMPTY"}},
        UsageCase{"PlainHttpToRemoteHost",
                  {"--database", "http://db.example.org/", "--admin-secret-file", "SECRET"}},
        UsageCase{"UnknownLanguage",
                  {"--database", kLoopback, "--admin-secret-file", "SECRET", "--language",
                   "English/../UserData"}},
        UsageCase{"GamesBeyondSix",
                  {"--database", kLoopback, "--admin-secret-file", "SECRET", "--games", "0-6"}},
        UsageCase{"GamesBackwards",
                  {"--database", kLoopback, "--admin-secret-file", "SECRET", "--games", "1-0"}},
        UsageCase{"UnknownOption",
                  {"--database", kLoopback, "--admin-secret-file", "SECRET", "--all"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace topten::content
