// The hosted database's rules file against this server: each case the rules decide (reads and
// writes of question data, the language list, ratings, player nodes and account nodes) is answered
// here the same way, so that moving to the hosted database changes no one's access.
#include <gtest/gtest.h>

#include <fstream>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

Json HostedRules() {
    std::ifstream file(TOPTEN_HOSTED_RULES);
    return Json::parse(file, nullptr, false);
}

// The rules the table below was drawn from; a change to them must be carried into the table.
TEST(HostedRulesTest, TheRulesFileHoldsTheRulesTheTableDecides) {
    const auto rules = HostedRules();
    ASSERT_TRUE(rules.is_object());
    const auto& tree = rules["rules"];
    EXPECT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree["GameQuestionsData"][".read"], "auth != null");
    EXPECT_EQ(tree["LanguageManager"], Json({{".read", "auth != null"}}));
    EXPECT_EQ(tree["UserAccounts"]["$uid"],
              Json({{".read", "auth != null && auth.uid === $uid"},
                    {".write", "auth != null && auth.uid === $uid"}}));
    EXPECT_EQ(tree["UserData"]["$node"][".read"],
              "auth != null && (!data.exists() || data.child('ownerUid').val() === auth.uid)");
    EXPECT_EQ(tree["UserData"]["$node"][".write"],
              "auth != null && newData.child('ownerUid').val() === auth.uid && (!data.exists() || "
              "data.child('ownerUid').val() === auth.uid)");
    const auto& ratings = tree["GameQuestionsData"]["$languageData"]["GamePacks"]["$game"]["Packs"]
                              ["$pack"]["Levels"]["$level"]["Ratings"];
    EXPECT_TRUE(ratings[".write"].get<std::string>().starts_with("auth != null && data.exists()"));
    EXPECT_EQ(ratings["$other"], Json({{".validate", false}}));
}

TEST(HostedRulesTest, TheServerDecidesEachCaseAsTheRulesDo) {
    TempDirectory dir;
    ServerProcess server(dir.Path(), {"--seed", Fixture("seed").string()});
    ASSERT_TRUE(server.Started());
    Api api(server.Url());
    const std::string alice = api.SignUp();
    const std::string bob = api.SignUp();
    const auto vote = [](int likes, int dislikes) {
        return Json{{"positiveRating", likes}, {"negativeRating", dislikes}}.dump();
    };
    const std::string aliceRecord = "UserData/Android_alice";
    const struct {
        const char* name;
        std::string who;
        const char* method;
        std::string path;
        std::string body;
        bool allowed;
    } cases[] = {
        // Question data and the language list: read by signed-in players, written by none.
        {"question data read", alice, "GET", "GameQuestionsData/EnglishLanguageData", "", true},
        {"question data read signed out", "", "GET", "GameQuestionsData/EnglishLanguageData", "",
         false},
        {"question data write", alice, "PUT", "GameQuestionsData/EnglishLanguageData/x", "1",
         false},
        {"language list read", alice, "GET", "LanguageManager", "", true},
        {"language list read signed out", "", "GET", "LanguageManager", "", false},
        {"language list write", alice, "PUT", "LanguageManager", "{}", false},
        {"whole tree read", alice, "GET", "", "", false},
        {"other tree write", alice, "PUT", "Elsewhere", "1", false},
        // Ratings: one vote at a time, on a level that has them.
        {"ratings read", bob, "GET", kRatings, "", true},
        {"a like", bob, "PUT", kRatings, vote(1, 0), true},
        {"a dislike", alice, "PUT", kRatings, vote(1, 1), true},
        {"two votes", alice, "PUT", kRatings, vote(2, 2), false},
        {"a vote taken back", alice, "PUT", kRatings, vote(0, 1), false},
        {"an extra member", alice, "PUT", kRatings,
         R"({"positiveRating":2,"negativeRating":1,"x":1})", false},
        {"a vote signed out", "", "PUT", kRatings, vote(2, 1), false},
        {"a level without ratings", alice, "PUT",
         "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/7/Ratings", vote(1, 0),
         false},
        // Player nodes: by the owner the record names.
        {"an empty node read", bob, "GET", aliceRecord, "", true},
        {"an empty node read signed out", "", "GET", aliceRecord, "", false},
        {"a record naming another", alice, "PUT", aliceRecord, OwnedBy({{"coins", 1}}, bob).dump(),
         false},
        {"a record naming no one", alice, "PUT", aliceRecord, R"({"coins":1})", false},
        {"a child of an empty node", alice, "PUT", aliceRecord + "/coins", "1", false},
        {"a record naming its writer", alice, "PUT", aliceRecord,
         OwnedBy({{"coins", 1}}, alice).dump(), true},
        {"own record read", alice, "GET", aliceRecord, "", true},
        {"other's record read", bob, "GET", aliceRecord, "", false},
        {"own record rewritten", alice, "PUT", aliceRecord, OwnedBy({{"coins", 2}}, alice).dump(),
         true},
        {"own child written", alice, "PUT", aliceRecord + "/coins", "3", true},
        {"own record patched", alice, "PATCH", aliceRecord, R"({"coins":4})", true},
        {"other's record taken", bob, "PUT", aliceRecord, OwnedBy({{"coins", 9}}, bob).dump(),
         false},
        {"other's child written", bob, "PUT", aliceRecord + "/coins", "9", false},
        {"owner handed on", alice, "PUT", aliceRecord + "/ownerUid", Json(UidOf(bob)).dump(),
         false},
        {"owner dropped", alice, "PUT", aliceRecord, R"({"coins":5})", false},
        {"own record removed", alice, "DELETE", aliceRecord, "", false},
        {"the player list read", alice, "GET", "UserData", "", false},
        // Account nodes: each under its own uid.
        {"own account written", alice, "PUT", "UserAccounts/" + UidOf(alice), R"({"node":"n"})",
         true},
        {"own account read", alice, "GET", "UserAccounts/" + UidOf(alice), "", true},
        {"other's account read", bob, "GET", "UserAccounts/" + UidOf(alice), "", false},
        {"other's account written", bob, "PUT", "UserAccounts/" + UidOf(alice), "{}", false},
        {"the account list read", alice, "GET", "UserAccounts", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = api.Send(c.method, At(c.path, c.who), c.body);
        EXPECT_EQ(reply.status, c.allowed ? 200 : 401) << reply.body;
    }
    EXPECT_EQ(api.Get(At(aliceRecord, alice)).json, OwnedBy({{"coins", 4}}, alice));
}

}  // namespace
}  // namespace topten::server::test
