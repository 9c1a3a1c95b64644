// The identity service: anonymous sign-up and token refresh, and their refusals.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

class IdentityTest : public testing::Test {
  protected:
    TempDirectory dir;
    ServerProcess server{dir.Path(), {"--seed", Fixture("seed").string()}};
    Api api{server.Url()};

    void SetUp() override { ASSERT_TRUE(server.Started()); }

    void ExpectHostedError(const Reply& reply, const std::string& message) {
        EXPECT_EQ(reply.status, 400);
        ASSERT_TRUE(reply.json.is_object()) << reply.body;
        const auto& error = reply.json["error"];
        EXPECT_EQ(error["code"], 400);
        EXPECT_EQ(error["message"], message);
        ASSERT_TRUE(error["errors"].is_array());
        EXPECT_EQ(error["errors"][0]["message"], message);
    }
};

TEST_F(IdentityTest, SignUpGivesAFreshIdentityInTheHostedReplyShape) {
    const auto first =
        api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["kind"], "identitytoolkit#SignupNewUserResponse");
    EXPECT_EQ(first.json["expiresIn"], "3600");
    for (const auto* key : {"idToken", "refreshToken", "localId"}) {
        ASSERT_TRUE(first.json[key].is_string()) << key;
        EXPECT_FALSE(first.json[key].get<std::string>().empty()) << key;
    }
    const auto second =
        api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    EXPECT_NE(first.json["localId"], second.json["localId"]);

    const auto token = first.json["idToken"].get<std::string>();
    EXPECT_EQ(api.Get(At("LanguageManager", token)).status, 200);
}

TEST_F(IdentityTest, SignUpRefusesAWrongKeyOrMalformedBody) {
    const std::string keyMessage = "API key not valid. Please pass a valid API key.";
    const struct {
        std::string query;
        std::string body;
        std::string message;
    } cases[] = {
        {"", kSignUpBody, keyMessage},
        {"?key=", kSignUpBody, keyMessage},
        {"?key=AIzaSyTopTenQuizLocalStandInKey00000001", kSignUpBody, keyMessage},
        {std::string("?key=") + kApiKey,
         "{\"returnSecureToken\":", "Invalid JSON payload received."},
        {std::string("?key=") + kApiKey, "[true]", "Invalid JSON payload received."},
        {std::string("?key=") + kApiKey, "{\"returnSecureToken\":\"yes\"}",
         "Invalid value at 'return_secure_token' (TYPE_BOOL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query + " " + c.body);
        ExpectHostedError(api.Send("POST", "/v1/accounts:signUp" + c.query, c.body), c.message);
    }
}

TEST_F(IdentityTest, RefreshIssuesAWorkingIdTokenForTheSameIdentity) {
    std::string refresh;
    ASSERT_FALSE(api.SignUp(&refresh).empty());
    const httplib::Headers form = {{"Content-Type", "application/x-www-form-urlencoded"}};
    const auto reply = api.Send("POST", std::string("/v1/token?key=") + kApiKey,
                                "grant_type=refresh_token&refresh_token=" + refresh, form);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["token_type"], "Bearer");
    EXPECT_EQ(reply.json["expires_in"], "3600");
    EXPECT_EQ(reply.json["refresh_token"], refresh);
    const auto idToken = reply.json["id_token"].get<std::string>();
    EXPECT_EQ(reply.json["access_token"], idToken);

    // The renewed token owns what the first one wrote.
    const auto owner = reply.json["user_id"].get<std::string>();
    EXPECT_EQ(
        api.Put(At("UserData/Android_refresh", idToken), OwnedBy({{"coins", 3}}, idToken)).status,
        200);
    const auto json = Json{{"grant_type", "refresh_token"}, {"refresh_token", refresh}};
    const auto viaJson = api.Send("POST", std::string("/v1/token?key=") + kApiKey, json.dump());
    ASSERT_EQ(viaJson.status, 200) << viaJson.body;
    EXPECT_EQ(viaJson.json["user_id"], owner);
    EXPECT_EQ(api.Get(At("UserData/Android_refresh", viaJson.json["id_token"])).json["coins"], 3);
}

TEST_F(IdentityTest, RefreshRefusesBadGrantsAndTokens) {
    std::string refresh;
    const auto idToken = api.SignUp(&refresh);
    auto altered = refresh;
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    const httplib::Headers form = {{"Content-Type", "application/x-www-form-urlencoded"}};
    const struct {
        std::string key;
        std::string body;
        std::string message;
    } cases[] = {
        {"wrong", "grant_type=refresh_token&refresh_token=" + refresh,
         "API key not valid. Please pass a valid API key."},
        {kApiKey, "grant_type=password&refresh_token=" + refresh, "INVALID_GRANT_TYPE"},
        {kApiKey, "grant_type=refresh_token", "MISSING_REFRESH_TOKEN"},
        {kApiKey, "grant_type=refresh_token&refresh_token=" + altered, "INVALID_REFRESH_TOKEN"},
        {kApiKey, "grant_type=refresh_token&refresh_token=" + idToken, "INVALID_REFRESH_TOKEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ExpectHostedError(api.Send("POST", "/v1/token?key=" + c.key, c.body, form), c.message);
    }
}

}  // namespace
}  // namespace topten::server::test
