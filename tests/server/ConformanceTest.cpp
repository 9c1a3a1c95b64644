// Every request the game and the tools make, held against the hosted services' documented shapes
// (status, body members and their types, headers), so that the stand-in cannot drift from them:
// the sign-up, the token refresh, the database reads and writes with their conditional forms, and
// the error bodies of both services.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "SeededServerTest.h"

namespace topten::server::test {
namespace {

constexpr const char* kApiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";
const std::string kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";
const httplib::Headers kForm = {{"Content-Type", "application/x-www-form-urlencoded"}};
const httplib::Headers kJson = {{"Content-Type", "application/json"}};

// Each member named is there and a string.
void ExpectStrings(const Json& body, std::initializer_list<const char*> members) {
    ASSERT_TRUE(body.is_object()) << body.dump();
    for (const char* member : members) {
        EXPECT_TRUE(body.contains(member) && body[member].is_string()) << member << ": " << body;
    }
}

void ExpectIdentityError(const Reply& reply, int status, const std::string& message) {
    EXPECT_EQ(reply.status, status) << reply.body;
    ASSERT_TRUE(reply.json.is_object()) << reply.body;
    const Json& error = reply.json["error"];
    EXPECT_EQ(error["code"], status);
    EXPECT_EQ(error["message"], message);
    ASSERT_TRUE(error["errors"].is_array() && !error["errors"].empty()) << reply.body;
    EXPECT_EQ(error["errors"][0]["message"], message);
}

void ExpectDatabaseError(const Reply& reply, int status, const std::string& message) {
    EXPECT_EQ(reply.status, status) << reply.body;
    EXPECT_EQ(reply.json, (Json{{"error", message}})) << reply.body;
    EXPECT_TRUE(reply.Header("Content-Type").starts_with("application/json"));
}

class ConformanceTest : public SeededServerTest {
  protected:
    ConformanceTest() : SeededServerTest({"--sign-ups-per-minute", "3"}) {}
};

TEST_F(ConformanceTest, TheIdentityServiceAnswersInTheHostedShapes) {
    std::string refresh;
    const Reply signUp = api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey,
                                  "{\"returnSecureToken\":true }", kJson);
    ASSERT_EQ(signUp.status, 200) << signUp.body;
    ExpectStrings(signUp.json, {"kind", "idToken", "refreshToken", "expiresIn", "localId"});
    EXPECT_EQ(signUp.json["kind"], "identitytoolkit#SignupNewUserResponse");
    EXPECT_EQ(signUp.json["expiresIn"], "3600");

    const Reply refreshed = api.Send(
        "POST", std::string("/v1/token?key=") + kApiKey,
        "grant_type=refresh_token&refresh_token=" + signUp.json["refreshToken"].get<std::string>(),
        kForm);
    ASSERT_EQ(refreshed.status, 200) << refreshed.body;
    ExpectStrings(refreshed.json, {"expires_in", "token_type", "refresh_token", "id_token",
                                   "user_id", "project_id"});
    EXPECT_EQ(refreshed.json["token_type"], "Bearer");
    EXPECT_EQ(refreshed.json["user_id"], signUp.json["localId"]);

    ExpectIdentityError(api.Send("POST", std::string("/v1/token?key=") + kApiKey,
                                 "grant_type=refresh_token&refresh_token=forged", kForm),
                        400, "INVALID_REFRESH_TOKEN");
    // Three sign-ups a minute from this address: the fixture's, the one above, one more.
    EXPECT_EQ(api.SignUp().empty(), false);
    ExpectIdentityError(api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey,
                                 "{\"returnSecureToken\":true }", kJson),
                        400, "TOO_MANY_ATTEMPTS_TRY_LATER");
}

TEST_F(ConformanceTest, TheDatabaseAnswersTheGamesRequestsInTheHostedShapes) {
    const std::string token = api.SignUp();
    struct Case {
        const char* name;
        std::function<Reply()> send;
        int status;
        std::function<void(const Reply&)> check;
    };
    const std::string record = "UserData/Android_guest%40toptenquiz%2Cexample";
    const Case cases[] = {
        {"question data",
         [&] { return api.Get(At("GameQuestionsData/EnglishLanguageData", token)); }, 200,
         [](const Reply& r) { EXPECT_TRUE(r.json.contains("GamePacks")) << r.body; }},
        {"language list", [&] { return api.Get(At("LanguageManager", token)); }, 200,
         [](const Reply& r) { EXPECT_TRUE(r.json["LanguageDetails"].is_array()) << r.body; }},
        {"player record write",
         [&] {
             return api.Put(At(record, token), OwnedBy({{"coins", 3}}, token), kJson);
         },
         200,
         [&](const Reply& r) {
             EXPECT_EQ(r.json, OwnedBy({{"coins", 3}}, token));
         }},
        {"player record read", [&] { return api.Get(At(record, token)); }, 200,
         [&](const Reply& r) {
             EXPECT_EQ(r.json, OwnedBy({{"coins", 3}}, token));
         }},
        {"rating read with its tag",
         [&] {
             return api.Get(At(kRatings, token), {{"X-Firebase-ETag", "true"}});
         },
         200,
         [](const Reply& r) {
             EXPECT_FALSE(r.Header("ETag").empty());
             EXPECT_EQ(r.json, (Json{{"positiveRating", 0}, {"negativeRating", 0}}));
         }},
        {"quiet write",
         [&] {
             return api.Put(At(record, token, "&print=silent"), OwnedBy({{"coins", 4}}, token),
                            kJson);
         },
         204, [](const Reply& r) { EXPECT_EQ(r.body, ""); }},
        {"shallow read", [&] { return api.Get(At("GameQuestionsData", admin, "&shallow=true")); },
         200, [](const Reply& r) { EXPECT_EQ(r.json["EnglishLanguageData"], true) << r.body; }},
        {"no token", [&] { return api.Get(At("LanguageManager", "")); }, 401,
         [](const Reply& r) { ExpectDatabaseError(r, 401, "Permission denied"); }},
        {"forged token", [&] { return api.Get(At("LanguageManager", "forged.token")); }, 401,
         [](const Reply& r) { ExpectDatabaseError(r, 401, "Could not parse auth token."); }},
        {"someone else's path", [&] { return api.Put(At("Elsewhere", token), 1, kJson); }, 401,
         [](const Reply& r) { ExpectDatabaseError(r, 401, "Permission denied"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = c.send();
        EXPECT_EQ(reply.status, c.status) << reply.body;
        c.check(reply);
    }

    // A vote with a stale tag: 412 with the value there and its tag, and nothing stored.
    const Reply read = api.Get(At(kRatings, admin), {{"X-Firebase-ETag", "true"}});
    const Json vote = {{"positiveRating", 1}, {"negativeRating", 0}};
    ASSERT_EQ(api.Put(At(kRatings, token), vote, {{"if-match", read.Header("ETag")}}).status, 200);
    const Reply stale = api.Put(At(kRatings, token), {{"positiveRating", 1}, {"negativeRating", 1}},
                                {{"if-match", read.Header("ETag")}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(stale.json, vote);
    EXPECT_FALSE(stale.Header("ETag").empty());
    EXPECT_NE(stale.Header("ETag"), read.Header("ETag"));
}

TEST(ConformanceExpiry, AnOldIdTokenIsRefusedAsExpired) {
    TempDirectory dir;
    ServerProcess server(dir.Path(), {"--token-lifetime", "1"});
    ASSERT_TRUE(server.Started());
    Api api(server.Url());
    const std::string token = api.SignUp();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ExpectDatabaseError(api.Get(At("LanguageManager", token)), 401, "Auth token is expired");
}

}  // namespace
}  // namespace topten::server::test
