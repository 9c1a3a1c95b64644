// The hosted database's rules file against this server: each case the rules decide (reads and
// writes of question data, the language list, ratings, player nodes and account nodes) is answered
// here the same way, so that moving to the hosted database changes no one's access. Each case's
// answer is also read from the rules file itself, on the tree as it stands before the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "RulesReading.h"
#include "ServerHarness.h"

namespace topten::server::test {
namespace {

using namespace std::string_literals;

constexpr const char* kLevel = "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0";
constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

Json HostedRules() {
    std::ifstream file(TOPTEN_HOSTED_RULES);
    return Json::parse(file, nullptr, false);
}

NodeKeys KeysOf(const std::string& path) {
    NodeKeys keys;
    std::size_t start = 0;
    while (start < path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        keys.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

// What the rules file decides for a request, given the whole stored tree.
bool RulesDecide(const RulesReading& rules, const std::string& uid, const std::string& method,
                 const std::string& path, const std::string& body, const Json& stored) {
    const auto keys = KeysOf(path);
    if (method == "GET") {
        return rules.MayRead(uid, keys, stored);
    }
    std::vector<NodeChange> changes;
    if (method == "PATCH") {
        const auto members = Json::parse(body);
        for (const auto& [key, value] : members.items()) {
            auto member = keys;
            member.push_back(key);
            changes.push_back({std::move(member), value});
        }
    } else {
        changes.push_back({keys, method == "DELETE" ? Json() : Json::parse(body)});
    }
    return rules.MayWrite(uid, changes, stored);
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
    EXPECT_EQ(ratings[".validate"], "newData.hasChildren(['positiveRating', 'negativeRating'])");
    // No integer test: counters start as whole numbers and a vote moves one by exactly one.
    const Json counter = {
        {".validate", "newData.isNumber() && newData.val() >= 0 && newData.val() <= 2147483647"}};
    EXPECT_EQ(ratings["positiveRating"], counter);
    EXPECT_EQ(ratings["negativeRating"], counter);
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
        return Json{{"positiveRating", likes}, {"negativeRating", dislikes}};
    };
    const std::string aliceRecord = "UserData/Android_alice";
    const std::string patchedRecord = "UserData/Android_patched";
    const std::string namedRecord = "UserData/Android_named";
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
        {"a like", bob, "PUT", kRatings, vote(1, 0).dump(), true},
        {"a dislike", alice, "PUT", kRatings, vote(1, 1).dump(), true},
        {"two votes", alice, "PUT", kRatings, vote(2, 2).dump(), false},
        {"a vote taken back", alice, "PUT", kRatings, vote(0, 1).dump(), false},
        {"a vote of a fraction", alice, "PUT", kRatings,
         R"({"positiveRating":1.5,"negativeRating":1})", false},
        {"an extra member", alice, "PUT", kRatings,
         R"({"positiveRating":2,"negativeRating":1,"x":1})", false},
        {"a vote signed out", "", "PUT", kRatings, vote(2, 1).dump(), false},
        {"a level without ratings", alice, "PUT",
         "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/7/Ratings",
         vote(1, 0).dump(), false},
        // A part of the counters is judged by the counters it leaves.
        {"a like as a patch", alice, "PATCH", kRatings, R"({"positiveRating":2})", true},
        {"a dislike as a counter alone", bob, "PUT", kRatings + "/negativeRating"s, "2", true},
        {"two likes as a patch", alice, "PATCH", kRatings, R"({"positiveRating":4})", false},
        {"a patch of both counters, one vote", alice, "PATCH", kRatings,
         R"({"positiveRating":3,"negativeRating":2})", true},
        {"a member patched in", alice, "PATCH", kRatings, R"({"x":1})", false},
        {"a counter removed", alice, "DELETE", kRatings + "/negativeRating"s, "", false},
        {"a vote patched from its level", bob, "PATCH", kLevel,
         Json{{"Ratings", vote(4, 2)}}.dump(), true},
        // Player nodes: by the owner the record names.
        {"an empty node read", bob, "GET", aliceRecord, "", true},
        {"an empty node read signed out", "", "GET", aliceRecord, "", false},
        {"a record naming another", alice, "PUT", aliceRecord, OwnedBy({{"coins", 1}}, bob).dump(),
         false},
        {"a record naming no one", alice, "PUT", aliceRecord, R"({"coins":1})", false},
        {"a child of an empty node", alice, "PUT", aliceRecord + "/coins", "1", false},
        {"a patch onto an empty node naming another", alice, "PATCH", patchedRecord,
         OwnedBy({{"coins", 1}}, bob).dump(), false},
        {"a patch onto an empty node naming no one", alice, "PATCH", patchedRecord,
         R"({"coins":1})", false},
        {"a patch onto an empty node naming its writer", alice, "PATCH", patchedRecord,
         OwnedBy({{"coins", 1}}, alice).dump(), true},
        {"an owner named alone in an empty node", bob, "PUT", namedRecord + "/ownerUid",
         Json(UidOf(bob)).dump(), true},
        {"a record naming its writer", alice, "PUT", aliceRecord,
         OwnedBy({{"coins", 1}}, alice).dump(), true},
        {"own record read", alice, "GET", aliceRecord, "", true},
        {"other's record read", bob, "GET", aliceRecord, "", false},
        {"own record rewritten", alice, "PUT", aliceRecord, OwnedBy({{"coins", 2}}, alice).dump(),
         true},
        {"own child written", alice, "PUT", aliceRecord + "/coins", "3", true},
        {"own child removed", alice, "DELETE", aliceRecord + "/coins", "", true},
        {"own record patched", alice, "PATCH", aliceRecord, R"({"coins":4})", true},
        {"own record patched naming its owner", alice, "PATCH", patchedRecord,
         OwnedBy({{"coins", 2}}, alice).dump(), true},
        {"a patch onto another's naming its taker", bob, "PATCH", aliceRecord,
         OwnedBy({{"coins", 9}}, bob).dump(), false},
        {"a patch onto another's naming its owner", bob, "PATCH", aliceRecord,
         OwnedBy({{"coins", 9}}, alice).dump(), false},
        {"a patch removing the owner", alice, "PATCH", aliceRecord, R"({"ownerUid":null})", false},
        {"a patch changing the owner", alice, "PATCH", aliceRecord,
         Json{{"ownerUid", UidOf(bob)}, {"coins", 5}}.dump(), false},
        {"own owner removed", alice, "DELETE", aliceRecord + "/ownerUid", "", false},
        {"a patch of the player list naming its writer", bob, "PATCH", "UserData",
         Json{{"Android_bob", OwnedBy({{"coins", 1}}, bob)}}.dump(), true},
        {"a patch of the player list reaching another's", bob, "PATCH", "UserData",
         Json{{"Android_bob2", OwnedBy({{"coins", 1}}, bob)},
              {"Android_alice", OwnedBy({{"coins", 9}}, bob)}}
             .dump(),
         false},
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
    const RulesReading rules(HostedRules()["rules"]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stored = api.Get(At("", server.AdminSecret())).json;
        const auto uid = c.who.empty() ? "" : UidOf(c.who);
        EXPECT_EQ(RulesDecide(rules, uid, c.method, c.path, c.body, stored), c.allowed)
            << "as the rules file reads";
        const auto reply = api.Send(c.method, At(c.path, c.who), c.body);
        EXPECT_EQ(reply.status, c.allowed ? 200 : 401) << reply.body;
    }
    EXPECT_EQ(api.Get(At(aliceRecord, alice)).json, OwnedBy({{"coins", 4}}, alice));
    EXPECT_EQ(api.Get(At(patchedRecord, alice)).json, OwnedBy({{"coins", 2}}, alice));
    EXPECT_EQ(api.Get(At(namedRecord, bob)).json, Json({{"ownerUid", UidOf(bob)}}));
    // A write refused for one of its nodes writes none of them.
    EXPECT_TRUE(api.Get(At("UserData/Android_bob2", bob)).json.is_null());
    EXPECT_EQ(api.Get(At(kRatings, alice)).json, vote(4, 2));
}

}  // namespace
}  // namespace topten::server::test
