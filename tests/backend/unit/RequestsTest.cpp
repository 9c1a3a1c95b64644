// The backend client's requests on FakeRest: exact addresses, bodies, the failure paths of the
// downloads and the spacing of the download retries while the cache is empty.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FakeBackend.h"
#include "backend/BackendAddresses.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten::test {
namespace {

// Drives the backend client against FakeRest and compares what it sends, stores and logs. A test
// starts a fake scene, usually answers the sign-up so that later addresses carry the token "tok",
// then calls the client and inspects FakeRest. History keeps requests in sending order, so its
// size before an action is the index of the first new one, while WaitingCall finds an unanswered
// request by method and address and gives the index to answer. Results land in GameDataManager's
// static members, so tests change those after the scene has started.
std::string Root(const std::string& rest) {
    return kDatabaseRoot + rest;
}

struct AddressCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* what;
    std::function<void(FirebaseManager&)> act;
    std::string method;
    std::string url;
};

class FirebaseAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(FirebaseAddresses, BuildsTheExactAddress) {
    // Index 3 is German, which the rating case relies on; the two language cases switch to 7 and 0
    // themselves.
    auto scene = StartFakeScene({.languageIndex = 3});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    // The start-up has already sent requests, so the action's first request sits at this index.
    // Requests after it are not compared.
    const std::size_t before = rest.History().size();
    GetParam().act(scene->firebase());
    ASSERT_GT(rest.History().size(), before);
    EXPECT_EQ(rest.History()[before].method, GetParam().method);
    EXPECT_EQ(rest.History()[before].url, GetParam().url);
}

void SetEmail(const std::string& emailId) {
    // Dereferences the optional record, so a scene must have been started before this is called.
    GameDataManager::user->emailId = emailId;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FirebaseAddresses,
    testing::Values(
        AddressCase{"Turkey",
                    [](FirebaseManager& f) {
                        GameDataManager::SetCurrentLanguageIndex(7);
                        f.GetQuestionData();
                    },
                    "GET", Root("GameQuestionsData/TurkeyLanguageData/.json?auth=tok")},
        AddressCase{"SwitchedLanguage",
                    [](FirebaseManager& f) {
                        GameDataManager::SetCurrentLanguageIndex(0);
                        f.GetSwitchedLanguageData();
                    },
                    "GET", Root("GameQuestionsData/EnglishLanguageData/.json?auth=tok")},
        AddressCase{"RatingOfGermanLevel",
                    [](FirebaseManager& f) { f.ApplyLevelFeedback(true, 1, 0, 3); }, "GET",
                    Root("GameQuestionsData/GermanLanguageData/GamePacks/1/Packs/0/Levels/3/"
                         "Ratings.json?auth=tok")},
        AddressCase{"GuestRecord",
                    [](FirebaseManager& f) {
                        // Two steps shape the node name: DatabaseKey turns "." into ",", then
                        // address escaping turns "+", "@" and "," into %2B, %40 and %2C.
                        SetEmail("guest+ab12@toptenquiz.example");
                        f.UpdatePlayerData();
                    },
                    "PUT",
                    Root("UserData/Android_guest%2Bab12%40toptenquiz%2Cexample.json?auth=tok")},
        AddressCase{"RecordThatTriesToLeaveItsNode",
                    [](FirebaseManager& f) {
                        // Characters the database refuses are escaped twice: "/" becomes %2F in
                        // the key and %252F in the address. "?" and "=" are allowed in a key, so
                        // they are escaped once, to %3F and %3D. No raw separator is left to end
                        // the path or add a parameter.
                        SetEmail("../x?auth=y#z/[$]");
                        f.GetPlayerData();
                    },
                    "GET",
                    Root("UserData/Android_%2C%2C%252Fx%3Fauth%3Dy%2523z%252F%255B%2524%255D"
                         ".json?auth=tok")}),
    [](const testing::TestParamInfo<AddressCase>& info) { return info.param.what; });

TEST(FirebaseAddresses, BeforeTheSignUpAnswersTheTokenIsEmpty) {
    auto scene = StartFakeScene({});
    // The sign-up is left unanswered on purpose; the request goes out all the same, with nothing
    // after "auth=".
    scene->firebase().GetActiveLanguagesList();
    EXPECT_EQ(scene->fakeRest().History().back().url, Root("LanguageManager/.json?auth="));
}

TEST(FirebaseAddresses, DatabaseKeysHoldNoCharacterTheDatabaseRefuses) {
    // Since "." is stored as ",", a real "," has to be escaped, and so does "%", the escape sign
    // itself. The explicit length 10 keeps the trailing zero byte, which a plain literal would
    // drop. Bytes beyond ASCII pass unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"guest@toptenquiz.example", "guest@toptenquiz,example"},
        {"$#[]/", "%24%23%5B%5D%2F"},
        {"a,b%c", "a%2Cb%25c"},
        {std::string("tab\there\x7f\0", 10), "tab%09here%7F%00"},
        {"Zoë", "Zoë"},
    };
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(DatabaseKey(text), key) << text;
    }
    // Distinct addresses stay distinct nodes.
    EXPECT_NE(DatabaseKey("a.b"), DatabaseKey("a,b"));
    // The first gives "a%24b"; the second, whose "%" is escaped too, gives "a%2524b".
    EXPECT_NE(DatabaseKey("a$b"), DatabaseKey("a%24b"));
}

struct BadReply {
    const char* what;
    long status;
    std::string body;
};

class FirebaseQuestionFailure : public testing::TestWithParam<BadReply> {};

TEST_P(FirebaseQuestionFailure, FallsBackToTheCachedQuestionData) {
    // Declared before the scene and therefore destroyed after it, so the engine never outlives its
    // data directory.
    const TempDirectory directory("data");
    ASSERT_TRUE(WriteFileAtomically(directory.Path() / "CurrentQuestionData.txt",
                                    QuestionDocument("Cached question")));
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    // The language list's download is waiting as well, so the call is looked up by address instead
    // of by position.
    const std::size_t question =
        *WaitingCall(rest, "GET", Root("GameQuestionsData/EnglishLanguageData/.json?auth=tok"));
    rest.Respond({GetParam().status, GetParam().body, {}}, question);

    EXPECT_TRUE(scene->Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"));
    // A refused reply must not be reported as a finished download too.
    EXPECT_FALSE(scene->Logged(LogLevel::Plain, "Question Data Downloaded"));
    ASSERT_TRUE(GameDataManager::questionsData.has_value());
    EXPECT_EQ(GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question,
              "Cached question");
    scene->Frame();  // the game goes on
}

// Only the first reply has an error status. The other four arrive as 200 and must be refused for
// their content: no JSON, a string where a game pack belongs, an array at the top, and null, which
// the database answers for a node that does not exist.
INSTANTIATE_TEST_SUITE_P(Replies, FirebaseQuestionFailure,
                         testing::Values(BadReply{"ServerError", 503, R"({"error":"down"})"},
                                         BadReply{"NotJson", 200, "<html>captive portal</html>"},
                                         BadReply{"WrongShape", 200, R"({"GamePacks":{"0":"x"}})"},
                                         BadReply{"NotAnObject", 200, "[1,2,3]"},
                                         BadReply{"MissingNode", 200, "null"}),
                         [](const testing::TestParamInfo<BadReply>& info) {
                             return info.param.what;
                         });

// Game times at which question downloads were sent, every one of them failing, over `seconds`.
std::vector<double> FailingDownloadTimes(BackendScene& scene, double seconds) {
    FakeRest& rest = scene.fakeRest();
    std::vector<double> sent;
    const std::string url = Root("GameQuestionsData/EnglishLanguageData/.json?auth=tok");
    // An eighth of a second is exact in binary, so the clock gathers no rounding error: 200
    // seconds are exactly 1600 frames.
    const double frame = 0.125;
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
        // Takes only question downloads; other waiting calls stay unanswered. It ends because the
        // client pauses before asking again instead of resending from within the failure.
        while (std::optional<std::size_t> call = WaitingCall(rest, "GET", url)) {
            // A request sent during a frame is noticed after it, so its time can be up to one
            // frame late.
            sent.push_back(scene.engine().clock().time());
            rest.Fail(0, "Connection refused", *call);
        }
        scene.Frame(frame);
    }
    return sent;
}

TEST(FirebaseQuestionRetry, AnEmptyCacheAsksAgainAfterADoublingPause) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);
    // The cache directory is empty, so each failure leaves the client without questions. The
    // pauses add up to 183 seconds and the next request would be due at about 243, so 200 seconds
    // catch exactly nine downloads.
    const std::vector<double> sent = FailingDownloadTimes(*scene, 200);
    // Sent at 0, then after 1, 2, 4, 8, 16, 32, 60, 60 seconds.
    const std::vector<double> pauses = {1, 2, 4, 8, 16, 32, 60, 60};
    // Must stop the test on a mismatch, because the loop below reads one element past each pause.
    ASSERT_EQ(sent.size(), pauses.size() + 1) << "downloads sent";
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // The tolerance is just over one frame of 0.125 seconds, the step in which sending times
        // are seen.
        EXPECT_NEAR(sent[i + 1] - sent[i], pauses[i], 0.13) << "pause " << i;
    }
    EXPECT_TRUE(scene->Logged(LogLevel::Plain, "firebaseLoadingCalled"));
}

TEST(FirebaseQuestionRetry, ASuccessStartsThePauseOverAndAChosenDownloadIsNotHeldBack) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);
    // Downloads fail at about 0, 1, 3 and 7 seconds; the fourth failure sets the 8 second pause,
    // which runs until about 15.
    FailingDownloadTimes(*scene, 10);  // pauses have grown to 8 s
    EXPECT_DOUBLE_EQ(scene->firebase().QuestionRetryDelay(), 8);

    FakeRest& rest = scene->fakeRest();
    const std::size_t before = rest.History().size();
    // No frame runs before the check, so the request has to leave within this call although the
    // retry pause is still running.
    scene->firebase().GetQuestionData();  // e.g. the player picked a language
    ASSERT_EQ(rest.History().size(), before + 1);
    rest.Succeed(
        QuestionDocument("Fresh"), 200,
        *WaitingCall(rest, "GET", Root("GameQuestionsData/EnglishLanguageData/.json?auth=tok")));
    // The next failure would again be followed by the shortest pause.
    EXPECT_DOUBLE_EQ(scene->firebase().QuestionRetryDelay(), 1);
}

TEST(FirebasePlayerRecord, ADownloadReplacesTheRecordAndIsCached) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path()});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    const std::string email = GameDataManager::user->emailId;
    scene->firebase().GetPlayerData();
    // The reply leaves out the unlock list, yet the record must end up with an entry for each of
    // the twelve languages. The last waiting call is the one just made; the sign-up's downloads
    // wait ahead of it.
    rest.Succeed(R"({"coins":77,"currentLanguageIndex":2,"emailId":")" + email + R"("})", 200,
                 rest.Calls().size() - 1);
    EXPECT_TRUE(scene->Logged(LogLevel::Plain, "UserData Data Downloaded"));
    EXPECT_EQ(GameDataManager::user->coins, 77);
    EXPECT_EQ(GameDataManager::user->userLanguageUnlockDatas.size(), 12u);
    // The file holds the completed record written out again, not the text of the reply.
    EXPECT_EQ(ReadWholeFile(directory.Path() / "userData.txt"), WriteJson(*GameDataManager::user));
}

TEST(FirebasePlayerRecord, AFailedOrUnreadableDownloadLoadsTheCacheAndUploadsIt) {
    for (const bool answered : {false, true}) {
        const TempDirectory directory(answered ? "a" : "b");
        auto scene = StartFakeScene({.dataDirectory = directory.Path()});
        AnswerSignUp(*scene);
        FakeRest& rest = scene->fakeRest();
        GameDataManager::user->coins = 999;  // not yet cached
        scene->firebase().GetPlayerData();
        const RestRequest read = rest.History().back();
        if (answered) {
            rest.Succeed(R"({"coins":"many"})", 200, rest.Calls().size() - 1);
        } else {
            rest.Fail(401, "Permission denied", rest.Calls().size() - 1);
        }
        EXPECT_TRUE(scene->Logged(LogLevel::Error, "Rejected. Loading Offline User Data"));
        EXPECT_NE(GameDataManager::user->coins, 999) << "the cached record was loaded";
        const RestRequest& upload = rest.History().back();
        EXPECT_EQ(upload.method, "PUT");
        EXPECT_EQ(upload.url, read.url);
        // The record as cached, its owner's id added for the access rules.
        std::string expected = WriteJson(*GameDataManager::user);
        expected.insert(expected.size() - 1, R"(,"ownerUid":"player-1")");
        EXPECT_EQ(upload.body, expected);
    }
}

TEST(FirebaseCounterReset, WritesZeroedCountersOfEveryEnglishLevelOfTheFirstTwoGames) {
    auto scene = StartFakeScene({.languageIndex = 3});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    const std::size_t before = rest.History().size();
    scene->firebase().UpdateLevels();
    // 2 games of 20 packs of 10 levels. All are sent without waiting for an answer.
    ASSERT_EQ(rest.History().size(), before + 400);
    std::size_t at = before;
    for (int game = 0; game <= 1; ++game) {
        for (int pack = 0; pack <= 19; ++pack) {
            // The index advances with the innermost loop, so the order counts too: game 1, pack 2,
            // level 3 must be request 223 after the start.
            for (int level = 0; level <= 9; ++level, ++at) {
                const RestRequest& put = rest.History()[at];
                ASSERT_EQ(put.method, "PUT");
                ASSERT_EQ(put.url,
                          Root("GameQuestionsData/EnglishLanguageData/GamePacks/" +
                               std::to_string(game) + "/Packs/" + std::to_string(pack) +
                               "/Levels/" + std::to_string(level) + "/Ratings.json?auth=tok"));
                ASSERT_EQ(put.body, R"({"positiveRating":0,"negativeRating":0})");
            }
        }
    }
    EXPECT_EQ(scene->engine().log().All().back().text, "Updated Packs");
}

}  // namespace
}  // namespace topten::test
