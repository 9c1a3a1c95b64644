// The id token's life on FakeRest: the refresh goes to the token host, a token is renewed ahead of
// its expiry, a request refused for an expired token is sent once more with a renewed one, a busy
// service is waited for as it asks, and a disabled account keeps everything on the device.
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"

namespace topten::test {
namespace {

// Only the first test passes this host on. The others set none and look for the refresh at
// kIdentityHost.
constexpr const char* kTokenHost = "https://tokens.example";
// The refresh token and user id repeat those in the stored identity.json, while the id token
// differs from kToken, so a request's URL shows whether it was sent with the old token or the
// renewed one.
constexpr const char* kFreshReply =
    R"({"id_token":"fresh","refresh_token":"refresh-secret","user_id":"player-1",)"
    R"("expires_in":"3600","token_type":"Bearer"})";

std::string RefreshUrl(const std::string& host) {
    return host + "/v1/token?key=" + kApiKey;
}

std::string QuestionUrl(const std::string& token) {
    return std::string(kDatabaseRoot) + "GameQuestionsData/EnglishLanguageData/.json?auth=" + token;
}

// The message goes in twice and unescaped, so it must hold no quotes or backslashes. The body says
// code 400 whatever status the caller answers with, so the two agree only when the caller passes
// 400.
std::string IdentityError(const std::string& message) {
    return R"({"error":{"code":400,"message":")" + message + R"(","errors":[{"message":")" +
           message + R"(","domain":"global","reason":"invalid"}]}})";
}

// A scene whose installation signed in before: its start refreshes the stored identity.
std::unique_ptr<BackendScene> StartStoredScene(const TempDirectory& directory,
                                               std::string tokenHost = {}) {
    // The file has to be there before the scene starts, because the start is what picks up the
    // stored identity. EXPECT is used since ASSERT works only in functions returning void.
    EXPECT_TRUE(WriteFileAtomically(directory.Path() / "identity.json",
                                    R"({"localId":"player-1","refreshToken":"refresh-secret"})"));
    return StartFakeScene({.dataDirectory = directory.Path(), .tokenHost = std::move(tokenHost)});
}

// The first waiting call of that method whose URL holds `part`.
std::optional<std::size_t> Waiting(FakeRest& rest, const std::string& method,
                                   const std::string& part) {
    // The index is for immediate use: answering a call takes it off the list and shifts the ones
    // behind it.
    for (std::size_t i = 0; i < rest.Calls().size(); ++i) {
        const RestRequest& request = rest.Calls()[i].request;
        if (request.method == method && request.url.find(part) != std::string::npos) {
            return i;
        }
    }
    return std::nullopt;
}

bool Answer(FakeRest& rest, const std::string& method, const std::string& part, long status,
            const std::string& body, const std::string& retryAfter = {}) {
    const std::optional<std::size_t> call = Waiting(rest, method, part);
    // With no matching call nothing is answered, and the false makes the caller's ASSERT_TRUE end
    // the test at the step whose request was missing.
    if (!call) {
        return false;
    }
    RestResponse response{status, body, {}};
    if (!retryAfter.empty()) {
        response.headers.emplace_back("retry-after", retryAfter);
    }
    return rest.Respond(std::move(response), *call);
}

TEST(Tokens, TheStoredIdentityIsRefreshedAtTheTokenHostWhenOneIsSet) {
    const TempDirectory directory("data");
    auto scene = StartStoredScene(directory, kTokenHost);
    FakeRest& rest = scene->fakeRest();
    // Checked while the refresh is still unanswered, when a request sent to the default host would
    // show up here.
    EXPECT_FALSE(WaitingCall(rest, "POST", RefreshUrl(kIdentityHost)));
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kTokenHost), 200, kFreshReply));
    // identity.json holds no id token, so "fresh" can only come from the reply just given.
    EXPECT_TRUE(WaitingCall(rest, "GET", QuestionUrl("fresh")));
}

// The sign-up is good for 3600 seconds. No renewal may go out by 3000 and one must be waiting at
// 3400, so the margin before expiry lies between 200 and 600 seconds.
TEST(Tokens, ATokenIsRenewedAheadOfItsExpiryWithoutDownloadingAgain) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);  // expiresIn 3600
    FakeRest& rest = scene->fakeRest();
    // Counted after the sign-up, so the requests it set off are already included and the one extra
    // call further down can only be the refresh.
    const std::size_t sent = rest.History().size();
    scene->Frame(3000);
    EXPECT_EQ(rest.History().size(), sent) << "still well within its hour";
    scene->Frame(400);
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kIdentityHost), 200, kFreshReply));
    EXPECT_EQ(rest.History().size(), sent + 1) << "a renewal starts no downloads";
    scene->firebase().GetQuestionData();
    EXPECT_TRUE(WaitingCall(rest, "GET", QuestionUrl("fresh")));
}

struct ExpiredCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    long status;
    std::string body;
};

class ExpiredToken : public testing::TestWithParam<ExpiredCase> {};

// The first round lets the resent download succeed and the second refuses it too. Together they
// show that each download gets one renewal and one resend before it counts as failed.
TEST_P(ExpiredToken, ADownloadRefusedForItIsRenewedOnceAndSentAgain) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    ASSERT_TRUE(Answer(rest, "GET", QuestionUrl(kToken), GetParam().status, GetParam().body));
    // While the renewal is pending the download has not failed yet, so the fallback to offline
    // data must not have begun.
    EXPECT_FALSE(scene->Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"));
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kIdentityHost), 200, kFreshReply));
    ASSERT_TRUE(Answer(rest, "GET", QuestionUrl("fresh"), 200, QuestionDocument("Rivers")));
    EXPECT_TRUE(scene->Logged(LogLevel::Plain, "Question Data Downloaded"));

    // Refused again straight after a renewal: the download fails as any other would.
    scene->firebase().GetQuestionData();
    ASSERT_TRUE(Answer(rest, "GET", QuestionUrl("fresh"), GetParam().status, GetParam().body));
    // This reply hands out "fresh" once more, so both attempts of the second round have the same
    // URL and only the order of the answers tells them apart.
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kIdentityHost), 200, kFreshReply));
    ASSERT_TRUE(Answer(rest, "GET", QuestionUrl("fresh"), GetParam().status, GetParam().body));
    EXPECT_FALSE(WaitingCall(rest, "POST", RefreshUrl(kIdentityHost)));
    EXPECT_TRUE(scene->Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"));
}

// The two services word the refusal differently: the database gives "error" as a plain string, the
// identity service as an object with a code and a message. Both must lead to a renewal.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ExpiredToken,
    testing::Values(ExpiredCase{"Database", 401, R"({"error":"Auth token is expired"})"},
                    ExpiredCase{"Identity", 401,
                                R"({"error":{"code":401,"message":"TOKEN_EXPIRED",)"
                                R"("errors":[]}})"}),
    [](const testing::TestParamInfo<ExpiredCase>& info) { return info.param.name; });

TEST(Tokens, ABusyServiceIsAskedAgainWhenItsRetryAfterHasPassed) {
    const TempDirectory directory("data");
    auto scene = StartStoredScene(directory);
    FakeRest& rest = scene->fakeRest();
    // The identity service: no new identity for a busy one, the refresh waits and goes again.
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kIdentityHost), 400,
                       IdentityError("TOO_MANY_ATTEMPTS_TRY_LATER"), "7"));
    EXPECT_FALSE(WaitingCall(rest, "POST",
                             std::string(kIdentityHost) + "/v1/accounts:signUp?key=" + kApiKey));
    // Six of the seven seconds have passed, so the refresh must still be held back. The next frame
    // brings the total to 7.5.
    scene->Frame(6);
    EXPECT_FALSE(WaitingCall(rest, "POST", RefreshUrl(kIdentityHost)));
    scene->Frame(1.5);
    ASSERT_TRUE(Answer(rest, "POST", RefreshUrl(kIdentityHost), 200, kFreshReply));

    // The database: a 429 upload waits as long as it is told.
    scene->firebase().UpdatePlayerData();
    const std::string upload = "/UserData/";
    ASSERT_TRUE(Answer(rest, "PUT", upload, 429,
                       R"({"error":"Too many requests; try again later."})", "3"));
    // The same check with a pause of 3 seconds: nothing at 2, sent again by 3.5.
    scene->Frame(2);
    EXPECT_FALSE(Waiting(rest, "PUT", upload));
    scene->Frame(1.5);
    ASSERT_TRUE(Answer(rest, "PUT", upload, 200, "{}"));
    EXPECT_FALSE(scene->firebase().isPlayerRecordUnsent());
}

TEST(Tokens, ADisabledAccountUploadsNothingAndKeepsTheRecordOnTheDevice) {
    const TempDirectory directory("data");
    auto scene = StartStoredScene(directory);
    FakeRest& rest = scene->fakeRest();
    ASSERT_TRUE(
        Answer(rest, "POST", RefreshUrl(kIdentityHost), 400, IdentityError("USER_DISABLED")));
    EXPECT_TRUE(scene->firebase().isAccountDisabled());
    EXPECT_TRUE(
        LoggedContaining(scene->engine().log(), LogLevel::Error, "this account is disabled"));
    EXPECT_FALSE(WaitingCall(rest, "POST",
                             std::string(kIdentityHost) + "/v1/accounts:signUp?key=" + kApiKey))
        << "no new identity in its place";

    const std::size_t sent = rest.History().size();
    scene->firebase().UpdatePlayerData();
    scene->firebase().ApplyLevelFeedback(true, 0, 0, 0);
    // Long enough for several rounds of the usual upload retries, whose first pause is about 2
    // seconds, so an unchanged history means they are off for this account.
    scene->Frame(120);
    EXPECT_EQ(rest.History().size(), sent);
    EXPECT_TRUE(scene->firebase().isPlayerRecordUnsent());
    EXPECT_TRUE(GameDataManager::user.has_value());
}

}  // namespace
}  // namespace topten::test
