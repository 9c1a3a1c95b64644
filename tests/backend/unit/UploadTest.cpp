// The player record and question data on FakeRest: a failed upload is logged and kept unsent,
// then sent again when the network comes back; a refused token is renewed once and the record sent
// with the new one; downloads holding what no play can use are mended or refused.
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "data/GameDataManager.h"
#include "platform/JsonRecord.h"

namespace topten::test {
namespace {

// Answers every waiting call of that method whose URL holds `part`; how many there were.
int AnswerAll(FakeRest& rest, const std::string& method, const std::string& part, long status,
              const std::string& body = "{}") {
    int answered = 0;
    // The index moves on only past calls that do not match. An answered call leaves the list and
    // the next one slides into its place, so with GET, PUT, PUT waiting, both PUTs are answered at
    // index 1. The size is read again on every pass for the same reason.
    for (std::size_t i = 0; i < rest.Calls().size();) {
        const RestRequest& request = rest.Calls()[i].request;
        if (request.method == method && request.url.find(part) != std::string::npos) {
            // Any status below 300, 0 included, goes through Succeed with the given body. From 300
            // up the body is not used and "refused" is sent instead. `request` points into the
            // list, so it must not be read after this line.
            status < 300 ? rest.Succeed(body, status, i) : rest.Fail(status, "refused", i);
            ++answered;
        } else {
            ++i;
        }
    }
    return answered;
}

// The position of the waiting upload of the player record.
std::optional<std::size_t> UploadWaiting(FakeRest& rest) {
    for (std::size_t i = 0; i < rest.Calls().size(); ++i) {
        const RestRequest& request = rest.Calls()[i].request;
        // The method is checked as well as the path because the download of the record is a GET on
        // the same "/UserData/" path.
        if (request.method == "PUT" && request.url.find("/UserData/") != std::string::npos) {
            return i;
        }
    }
    return std::nullopt;
}

class UploadTest : public testing::Test {
  protected:
    // Every test starts signed in with kToken, and with the question download that the sign-up set
    // off still waiting for its answer.
    void SetUp() override {
        scene_ = StartFakeScene({.dataDirectory = directory_.Path()});
        AnswerSignUp(*scene_);
    }

    FakeRest& rest() { return scene_->fakeRest(); }

    // Declared before the scene so that it is destroyed after it: the directory must outlast the
    // engine that works in it.
    TempDirectory directory_{"data"};
    std::unique_ptr<BackendScene> scene_;
};

TEST_F(UploadTest, AFailedUploadIsLoggedAndSentAgainWhenTheNetworkComesBack) {
    scene_->firebase().UpdatePlayerData();
    ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 0), 1);
    EXPECT_TRUE(scene_->firebase().isPlayerRecordUnsent());
    EXPECT_TRUE(LoggedContaining(scene_->engine().log(), LogLevel::Error,
                                 "Player record not uploaded; it is sent again later: status 0"));
    EXPECT_EQ(scene_->engine().prefs().GetInt("playerRecordUnsent", 0), 1);

    Device& device = scene_->engine().device();
    device.reachability = Reachability::NotReachable;
    // The game has to live through a frame without network first, so that the next frame sees the
    // connection come back.
    scene_->Frame();
    EXPECT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 200), 0) << "nothing sent while offline";
    device.reachability = Reachability::ViaCarrierDataNetwork;
    scene_->Frame();
    EXPECT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 200), 1);
    EXPECT_FALSE(scene_->firebase().isPlayerRecordUnsent());
    EXPECT_FALSE(scene_->engine().prefs().HasKey("playerRecordUnsent"));
}

// Marked before it travels, so an upload still unanswered when the game ends is sent again; the
// mark goes only with the acknowledgement of the record's newest version.
TEST_F(UploadTest, TheRecordIsMarkedUnsentBeforeItTravelsAndClearedByItsOwnAnswer) {
    Preferences& prefs = scene_->engine().prefs();
    scene_->firebase().UpdatePlayerData();
    EXPECT_EQ(prefs.GetInt("playerRecordUnsent", 0), 1) << "marked before any answer";
    // The changed coin count marks the second version, so the body of the next upload shows which
    // version it carries.
    GameDataManager::user->coins = 77;
    scene_->firebase().UpdatePlayerData();  // a newer version while the first travels
    ASSERT_TRUE(rest().Succeed("{}", 200, *UploadWaiting(rest())));
    EXPECT_EQ(prefs.GetInt("playerRecordUnsent", 0), 1) << "the newer version is not sent yet";
    // The answer to the first upload is what sends the newer version, with no frame run in
    // between.
    ASSERT_NE(rest().Calls()[*UploadWaiting(rest())].request.body.find("\"coins\":77"),
              std::string::npos);
    ASSERT_TRUE(rest().Succeed("{}", 200, *UploadWaiting(rest())));
    // The key is removed rather than set to 0, so HasKey is the check here.
    EXPECT_FALSE(prefs.HasKey("playerRecordUnsent"));
}

// Game seconds from now until the next upload of the record, up to `limit`; -1 when none came.
double SecondsUntilUpload(BackendScene& scene, double limit) {
    const double start = scene.engine().clock().time();
    // The check comes before the frame, so an upload already waiting gives 0. Time moves in steps
    // of 0.05, so a result can be late by up to about one step, which the callers' tolerances
    // allow for.
    for (; scene.engine().clock().time() - start < limit; scene.Frame(0.05)) {
        if (UploadWaiting(scene.fakeRest())) {
            return scene.engine().clock().time() - start;
        }
    }
    return -1;
}

TEST_F(UploadTest, AFailedUploadIsTriedAgainOnADoublingTimerWithJitter) {
    scene_->firebase().UpdatePlayerData();
    std::vector<double> pauses;
    // Nine failures take the planned pause through 2, 4, 8 and so on to 256 seconds, and then once
    // to the cap, where doubling would give 512.
    for (int failure = 0; failure < 9; ++failure) {
        ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 503), 1);
        // The limit of 400 lies above the longest allowed pause of 300. If no upload came, the -1
        // would fail the lower bound below.
        pauses.push_back(SecondsUntilUpload(*scene_, 400));
    }
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        const double planned = std::min(2.0 * (1 << i), 300.0);
        EXPECT_GE(pauses[i], planned * 0.8 - 0.1) << i;
        // The cap holds after the jitter as well. For i = 7 the plan is 256 seconds, so the pause
        // may run from 204.8 to 300, not to 307.2. The extra 0.1 covers the frame steps.
        EXPECT_LE(pauses[i], std::min(planned * 1.2, 300.0) + 0.1) << i;
    }
}

TEST_F(UploadTest, RetryAfterIsWaitedOutAndAnyAnswerOfTheServiceSendsAtOnce) {
    scene_->firebase().UpdatePlayerData();
    rest().Respond({503, "busy", {{"retry-after", "40"}}}, *UploadWaiting(rest()));
    const double waited = SecondsUntilUpload(*scene_, 60);
    // Without the header the first pause would be at most 2.4 seconds, so a wait of 40 can only
    // come from the service's own figure.
    EXPECT_GE(waited, 40 - 0.1);
    EXPECT_LE(waited, 41);

    ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 503), 1);
    // Half a second is shorter than even the shortest first pause of 1.6 seconds, so the upload is
    // still held back when the next request is made.
    EXPECT_EQ(SecondsUntilUpload(*scene_, 0.5), -1) << "the timer has not run out";
    scene_->firebase().GetActiveLanguagesList();
    ASSERT_TRUE(rest().Succeed(
        "{}", 200,
        *WaitingCall(rest(), "GET",
                     kDatabaseRoot + std::string("LanguageManager/.json?auth=") + kToken)));
    EXPECT_TRUE(UploadWaiting(rest())) << "the service answers again: the record goes at once";
}

TEST_F(UploadTest, ARefusedTokenIsRenewedOnceAndTheRecordSentWithTheNewOne) {
    scene_->firebase().UpdatePlayerData();
    ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 401), 1);
    ASSERT_EQ(AnswerAll(rest(), "POST", "/v1/token?key=", 200,
                        R"({"id_token":"fresh","refresh_token":"refresh-secret",)"
                        R"("user_id":"player-1"})"),
              1);
    // Counted from the end of the history, so this holds only while exactly three requests follow
    // the refresh. A change in what the game sends after a renewal moves it.
    const RestRequest& refresh = rest().History()[rest().History().size() - 4];
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=refresh-secret");
    // Matching on the new token proves that the resent upload does not carry the refused one.
    ASSERT_EQ(AnswerAll(rest(), "PUT", ".json?auth=fresh", 401), 1);
    EXPECT_EQ(AnswerAll(rest(), "POST", "/v1/token", 200), 0) << "no second renewal in a row";
    EXPECT_TRUE(scene_->firebase().isPlayerRecordUnsent());
}

TEST_F(UploadTest, ADownloadedRecordWithAnImpossibleFrontierHasThatEntryReset) {
    User downloaded = *GameDataManager::user;
    downloaded.userLanguageUnlockDatas[0].currentPackIndex = -4;
    // A valid value in another language's entry, there to show that mending the first entry leaves
    // the others as downloaded.
    downloaded.userLanguageUnlockDatas[2].currentLevelIndex = 7;
    scene_->firebase().GetPlayerData();
    ASSERT_EQ(AnswerAll(rest(), "GET", "/UserData/", 200, WriteJson(downloaded)), 1);
    ASSERT_TRUE(GameDataManager::user);
    EXPECT_EQ(GameDataManager::user->userLanguageUnlockDatas[0].currentPackIndex, 0);
    EXPECT_EQ(GameDataManager::user->userLanguageUnlockDatas[2].currentLevelIndex, 7);
    EXPECT_TRUE(LoggedContaining(scene_->engine().log(), LogLevel::Error,
                                 "Downloaded player record: English frontier"));
}

TEST_F(UploadTest, DownloadedQuestionDataWithANullLevelFallsBackToTheCache) {
    // No download is asked for here: this answers the one the sign-up started.
    ASSERT_EQ(AnswerAll(rest(), "GET", "GameQuestionsData/", 200,
                        R"({"GamePacks":[{"Packs":[{"Levels":[null]}]}]})"),
              1);
    // The data directory is new and holds no cached questions, so the fallback finds nothing and
    // the data stays unset.
    EXPECT_FALSE(GameDataManager::questionsData);
    EXPECT_TRUE(scene_->Logged(LogLevel::Error,
                               "Question data not playable: GamePacks[0].Packs[0].Levels[0]: no "
                               "answers"));
    EXPECT_TRUE(scene_->Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"));
}

}  // namespace
}  // namespace topten::test
