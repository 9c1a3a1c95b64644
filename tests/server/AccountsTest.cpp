// E-mail and password accounts: linking one to an anonymous identity, signing in with it, and the
// refusals around both.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

const std::string kLink = std::string("/v1/accounts:update?key=") + kApiKey;
const std::string kSignIn = std::string("/v1/accounts:signInWithPassword?key=") + kApiKey;
constexpr const char* kPassword = "correct horse battery";

class AccountsTest : public testing::Test {
  protected:
    TempDirectory dir;
    std::filesystem::path log = dir.Path() / "server.log";
    ServerProcess server{dir.Path() / "data", {"--seed", Fixture("seed").string()}, log};
    Api api{server.Url()};

    void SetUp() override { ASSERT_TRUE(server.Started()); }

    Reply Link(const std::string& idToken, const std::string& email,
               const std::string& password = kPassword) {
        return api.Send("POST", kLink,
                        Json{{"idToken", idToken},
                             {"email", email},
                             {"password", password},
                             {"returnSecureToken", true}}
                            .dump());
    }
    Reply SignIn(const std::string& email, const std::string& password = kPassword) {
        return api.Send(
            "POST", kSignIn,
            Json{{"email", email}, {"password", password}, {"returnSecureToken", true}}.dump());
    }
    static void ExpectError(const Reply& reply, const std::string& message) {
        EXPECT_EQ(reply.status, 400) << reply.body;
        EXPECT_EQ(reply.json["error"]["message"], message) << reply.body;
        EXPECT_EQ(reply.json["error"]["errors"][0]["message"], message);
    }
    static std::string FileText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(AccountsTest, LinkedAccountSignsInAsTheSameIdentityAndReachesItsRecords) {
    const auto anonymous =
        api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    const auto uid = anonymous.json["localId"].get<std::string>();
    const auto idToken = anonymous.json["idToken"].get<std::string>();
    ASSERT_EQ(api.Put(At("UserData/guest1", idToken), OwnedBy({{"coins", 33}}, idToken)).status,
              200);
    ASSERT_EQ(api.Put(At("UserAccounts/" + uid, idToken), Json{{"node", "guest1"}}).status, 200);

    const auto linked = Link(idToken, " Player.One@Example.com ");
    ASSERT_EQ(linked.status, 200) << linked.body;
    EXPECT_EQ(linked.json["localId"], uid);
    EXPECT_EQ(linked.json["email"], "player.one@example.com");
    EXPECT_TRUE(linked.json["idToken"].is_string());
    EXPECT_TRUE(linked.json["refreshToken"].is_string());

    const auto signedIn = SignIn("player.one@example.com");
    ASSERT_EQ(signedIn.status, 200) << signedIn.body;
    EXPECT_EQ(signedIn.json["localId"], uid);
    EXPECT_EQ(signedIn.json["expiresIn"], "3600");
    EXPECT_TRUE(signedIn.json["refreshToken"].is_string());
    const auto token = signedIn.json["idToken"].get<std::string>();
    EXPECT_EQ(api.Get(At("UserAccounts/" + uid, token)).json, (Json{{"node", "guest1"}}));
    EXPECT_EQ(api.Get(At("UserData/guest1", token)).json, OwnedBy({{"coins", 33}}, idToken));

    // Neither the password nor its hash leaves the server; the log names the e-mail masked.
    for (const auto* reply : {&linked, &signedIn}) {
        EXPECT_EQ(reply->body.find(kPassword), std::string::npos);
        EXPECT_EQ(reply->body.find("scrypt"), std::string::npos);
        EXPECT_FALSE(reply->json.contains("passwordHash"));
    }
    server.Terminate();
    server.WaitExit();
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data")) {
        EXPECT_EQ(FileText(entry.path()).find(kPassword), std::string::npos) << entry.path();
    }
    EXPECT_NE(FileText(dir.Path() / "data" / "accounts.sqlite3").find("scrypt$"),
              std::string::npos);
    const auto logText = FileText(log);
    EXPECT_EQ(logText.find(kPassword), std::string::npos);
    EXPECT_EQ(logText.find("player.one@"), std::string::npos);
    EXPECT_NE(logText.find("p***@example.com"), std::string::npos) << logText;
}

TEST_F(AccountsTest, AccountNodeIsOnlyItsOwnersToReadAndWrite) {
    std::string uid;
    const auto owner =
        api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    uid = owner.json["localId"].get<std::string>();
    const auto ownerToken = owner.json["idToken"].get<std::string>();
    const auto other = api.SignUp();
    ASSERT_EQ(api.Put(At("UserAccounts/" + uid, ownerToken), Json{{"node", "n"}}).status, 200);
    EXPECT_EQ(api.Get(At("UserAccounts/" + uid, other)).status, 401);
    EXPECT_EQ(api.Put(At("UserAccounts/" + uid, other), Json{{"node", "x"}}).status, 401);
    EXPECT_EQ(api.Put(At("UserAccounts/" + uid + "/node", other), Json("x")).status, 401);
    EXPECT_EQ(api.Get("/UserAccounts/" + uid + ".json").status, 401);
    EXPECT_EQ(api.Get(At("UserAccounts", ownerToken)).status, 401);
    EXPECT_EQ(api.Get(At("UserAccounts/" + uid, ownerToken)).json, (Json{{"node", "n"}}));
}

TEST_F(AccountsTest, LinkRefusesTakenEmailsWeakPasswordsAndBadTokens) {
    const auto first = api.SignUp();
    const auto second = api.SignUp();
    ASSERT_EQ(Link(first, "taken@example.com").status, 200);
    ExpectError(Link(second, "TAKEN@example.com"), "EMAIL_EXISTS");
    ExpectError(Link(second, "new@example.com", "seven77"),
                "WEAK_PASSWORD : Password should be at least 8 characters");
    ExpectError(Link(second, "not-an-address"), "INVALID_EMAIL");
    ExpectError(Link(first + "x", "new@example.com"), "INVALID_ID_TOKEN");
    ExpectError(Link("", "new@example.com"), "INVALID_ID_TOKEN");
    // Relinking the same identity changes its e-mail and password; the old e-mail is free again.
    ASSERT_EQ(Link(first, "moved@example.com", "another password").status, 200);
    ExpectError(SignIn("taken@example.com"), "INVALID_LOGIN_CREDENTIALS");
    EXPECT_EQ(SignIn("moved@example.com", "another password").status, 200);
    EXPECT_EQ(Link(second, "taken@example.com").status, 200);
    ExpectError(api.Send("POST", "/v1/accounts:update?key=wrong", "{}"),
                "API key not valid. Please pass a valid API key.");
}

TEST_F(AccountsTest, WrongPasswordsAreThrottledPerAccountAndPerAddress) {
    ASSERT_EQ(Link(api.SignUp(), "guarded@example.com").status, 200);
    ExpectError(SignIn("nobody@example.com"), "INVALID_LOGIN_CREDENTIALS");
    for (int attempt = 0; attempt < 5; ++attempt) {
        ExpectError(SignIn("guarded@example.com", "guess number " + std::to_string(attempt)),
                    "INVALID_LOGIN_CREDENTIALS");
    }
    // Now even the right password waits, and says how long.
    const auto refused = SignIn("guarded@example.com");
    ExpectError(refused, "TOO_MANY_ATTEMPTS_TRY_LATER");
    EXPECT_GT(std::stoi(refused.Header("Retry-After")), 0);

    // Other accounts from this address have their own count, until the address has had its fill.
    ASSERT_EQ(Link(api.SignUp(), "other@example.com").status, 200);
    EXPECT_EQ(SignIn("other@example.com").status, 200);
    for (int attempt = 0; attempt < 14; ++attempt) {
        ExpectError(SignIn("guess" + std::to_string(attempt) + "@example.com"),
                    "INVALID_LOGIN_CREDENTIALS");
    }
    ExpectError(SignIn("other@example.com"), "TOO_MANY_ATTEMPTS_TRY_LATER");
}

}  // namespace
}  // namespace topten::server::test
