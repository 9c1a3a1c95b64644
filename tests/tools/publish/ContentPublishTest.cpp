// Publishing as an admin runs it: topten-content against a real topten-server seeded with a small
// content set, on which players have voted, then published again with a changed level and a new
// one.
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

// Each test works on a real server at a loopback address, seeded from a folder of fixture
// documents, runs the publishing tool against it as a child process, then reads the database back
// over HTTP. The fixture writes the content folders, starts the server and takes the admin secret
// from the server's data directory. Publishing takes both a folder and a secret file, so a test
// can spoil one and keep the other valid. Refused runs are checked in the database as well as by
// exit code, to show that the seeded question is still there.
const std::string kLevels = "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels";

json Counters(int positive, int negative) {
    return {{"positiveRating", positive}, {"negativeRating", negative}};
}

class ContentPublish : public ::testing::Test {
  protected:
    // The order matters: the seed folder has to exist before the server is started with its path,
    // and the secret is read only after the server has reported a URL. Skipping here also keeps
    // the test body from running, so no test touches an empty server_.
    void SetUp() override {
        if (std::string(TOPTEN_SERVER_BINARY).empty()) {
            GTEST_SKIP() << "topten-server is not part of this build";
        }
        WriteContent("seeded", test_support::ValidQuestions("English"), {"English"});
        server_.emplace(dir_.Path() / "data",
                        std::vector<std::string>{"--host", "127.0.0.1", "--seed",
                                                 (dir_.Path() / "seeded").string()});
        ASSERT_FALSE(server_->Url().empty()) << "topten-server did not start";
        // Reading with >> stops at white space, so a newline after the secret is not taken into
        // it. A missing file leaves secret_ empty, which the next assertion catches.
        std::ifstream(dir_.Path() / "data" / "admin-secret") >> secret_;
        ASSERT_FALSE(secret_.empty());
        database_ = test_support::AdminDatabase(server_->Url(), secret_);
    }

    void WriteContent(const std::string& folder, const json& english,
                      const std::set<std::string>& active) {
        std::map<std::string, std::string> files = {
            {"questions/English.json", english.dump()},
            {"languages.json", test_support::ValidLanguages(active).dump()}};
        // A language marked active needs question data to pass the linter, so German gets its
        // document whenever it is active.
        if (active.contains("German")) {
            files["questions/German.json"] = test_support::ValidQuestions("German").dump();
        }
        test_support::WriteFiles(dir_.Path() / folder, files);
    }

    test_support::ProgramOutput Publish(const std::string& folder, const fs::path& secretFile) {
        return RunProgram(
            {TOPTEN_CONTENT_BINARY, "publish", "--database", server_->Url(), "--admin-secret-file",
             secretFile.string(), (dir_.Path() / folder).string()},
            dir_.Path());
    }

    fs::path SecretFile() const { return dir_.Path() / "data" / "admin-secret"; }

    // Declared before server_ so that it is destroyed after it: the server's data directory lies
    // inside.
    const test::TempDirectory dir_{"publish"};
    std::optional<server::test::ServerProcess> server_;
    std::string secret_;
    test_support::AdminDatabase database_;
};

TEST_F(ContentPublish, WritesTheContentAndKeepsThePlayersVotes) {
    // Votes other than zero, so that kept counters can be told from freshly created ones.
    ASSERT_TRUE(database_.Put(kLevels + "/0/Ratings", Counters(5, 2)));
    json english = test_support::ValidQuestions("English");
    json& first = english["GamePacks"][0]["Packs"][0]["Levels"][0];
    first["Question"] = "The 10 better capitals";
    // Ten lists, one per answer as the linter demands; only rows 0 (Rome) and 5 (Vienna) have
    // another spelling.
    first["AcceptedAnswers"] = {{"Roma"},      json::array(), json::array(), json::array(),
                                json::array(), {"Wien"},      json::array(), json::array(),
                                json::array(), json::array()};
    english["GamePacks"][0]["Packs"][0]["Levels"].push_back(test_support::DistinctLevel(0));
    WriteContent("next", english, {"English", "German"});

    const auto run = Publish("next", SecretFile());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Three levels are two English and one German; only the first English level was there before.
    EXPECT_EQ(run.out,
              "topten-content publish: 2 languages, 3 levels (1 kept their counters) and the "
              "language list\n");
    EXPECT_EQ(database_.Get(kLevels + "/0/Question"), "The 10 better capitals");
    // The database keeps no empty list: what is left of the other spellings is keyed by answer.
    EXPECT_EQ(database_.Get(kLevels + "/0/AcceptedAnswers"),
              json({{"0", {"Roma"}}, {"5", {"Wien"}}}));
    EXPECT_EQ(database_.Get(kLevels + "/0/Ratings"), Counters(5, 2));
    EXPECT_EQ(database_.Get(kLevels + "/1/Ratings"), Counters(0, 0));
    EXPECT_EQ(database_.Get("GameQuestionsData/GermanLanguageData/languageName"), "German");
    EXPECT_EQ(database_.Get("LanguageManager/LanguageDetails/3/isActive"), true);
    // Each find gives npos when the secret is absent. The unsigned sum wraps in the same way as 2
    // * npos, so the two sides are equal only if neither stream shows the secret.
    EXPECT_EQ(run.out.find(secret_) + run.err.find(secret_), 2 * std::string::npos);
}

TEST_F(ContentPublish, RefusesContentTheLinterFailsAndPublishesNothing) {
    json english = test_support::ValidQuestions("English");
    english["GamePacks"][0]["Packs"][0]["Levels"][0]["Question"] = "";
    WriteContent("broken", english, {"English"});
    const auto run = Publish("broken", SecretFile());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("nothing was published"), std::string::npos) << run.err;
    EXPECT_EQ(database_.Get(kLevels + "/0/Question"), test_support::ValidLevel()["Question"]);
}

TEST_F(ContentPublish, FailsWithoutTheAdminSecretAndChangesNothing) {
    json english = test_support::ValidQuestions("English");
    // The question still says 10, so the linter has no objection and the run gets as far as the
    // server's refusal.
    english["GamePacks"][0]["Packs"][0]["Levels"][0]["Question"] = "The 10 unpublished capitals";
    WriteContent("next", english, {"English"});
    const fs::path wrongSecret = dir_.Path() / "wrong-secret";
    std::ofstream(wrongSecret) << "not-the-secret\n";
    const auto run = Publish("next", wrongSecret);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("HTTP 401"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not-the-secret"), std::string::npos) << run.err;
    EXPECT_EQ(database_.Get(kLevels + "/0/Question"), test_support::ValidLevel()["Question"]);
}

}  // namespace
}  // namespace topten::content
