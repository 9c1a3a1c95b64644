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
    // The index moves on only past calls that do not match: an answered call leaves the list and
    // the next one slides into its place. Calls sent in reaction join the list and are counted if
    // they match, so a result of 1 also shows that nothing was resent at once.
    for (std::size_t i = 0; i < rest.Calls().size();) {
        // Refers into the list of waiting calls, so it must not be used once this call has been
        // answered.
        const RestRequest& request = rest.Calls()[i].request;
        if (request.method == method && request.url.find(part) != std::string::npos) {
            status < 300 ? rest.Succeed(body, status, i) : rest.Fail(status, "refused", i);
            ++answered;
        } else {
            ++i;
        }
    }
    return answered;
}

class UploadTest : public testing::Test {
  protected:
    void SetUp() override {
        scene_ = StartFakeScene({.dataDirectory = directory_.Path()});
        AnswerSignUp(*scene_);
    }

    FakeRest& rest() { return scene_->fakeRest(); }

    // Must stay above the scene: members are destroyed in reverse order, so the engine goes before
    // its directory.
    TempDirectory directory_{"data"};
    std::unique_ptr<BackendScene> scene_;
};

TEST_F(UploadTest, AFailedUploadIsLoggedAndSentAgainWhenTheNetworkComesBack) {
    scene_->firebase().UpdatePlayerData();
    ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 0), 1);
    EXPECT_TRUE(scene_->firebase().isPlayerRecordUnsent());
    EXPECT_TRUE(LoggedContaining(scene_->engine().log(), LogLevel::Error,
                                 "Player record not uploaded; it is sent again later: status 0"));
    // The mark is kept in the preferences as well as in the client's memory.
    EXPECT_EQ(scene_->engine().prefs().GetInt("playerRecordUnsent", 0), 1);

    Device& device = scene_->engine().device();
    device.reachability = Reachability::NotReachable;
    // The client has to see the network gone for a frame; the change back to reachable is what
    // sends the record again.
    scene_->Frame();
    EXPECT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 200), 0) << "nothing sent while offline";
    device.reachability = Reachability::ViaCarrierDataNetwork;
    scene_->Frame();
    EXPECT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 200), 1);
    EXPECT_FALSE(scene_->firebase().isPlayerRecordUnsent());
    // Success removes the key instead of setting it to 0.
    EXPECT_FALSE(scene_->engine().prefs().HasKey("playerRecordUnsent"));
}

TEST_F(UploadTest, ARefusedTokenIsRenewedOnceAndTheRecordSentWithTheNewOne) {
    scene_->firebase().UpdatePlayerData();
    ASSERT_EQ(AnswerAll(rest(), "PUT", "/UserData/", 401), 1);
    // The renewal goes to another address than the sign-up and its reply uses other names,
    // id_token instead of idToken.
    ASSERT_EQ(AnswerAll(rest(), "POST", "/v1/token?key=", 200,
                        R"({"id_token":"fresh","refresh_token":"refresh-secret",)"
                        R"("user_id":"player-1"})"),
              1);
    // The answered renewal has set off three more requests, the new upload among them, so it is
    // now fourth from the end. A change in what is sent after a renewal moves this index.
    const RestRequest& refresh = rest().History()[rest().History().size() - 4];
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=refresh-secret");
    // Matching the new token proves that the record was not sent again with the old one.
    ASSERT_EQ(AnswerAll(rest(), "PUT", ".json?auth=fresh", 401), 1);
    EXPECT_EQ(AnswerAll(rest(), "POST", "/v1/token", 200), 0) << "no second renewal in a row";
    // After the second refusal the record waits for a later attempt.
    EXPECT_TRUE(scene_->firebase().isPlayerRecordUnsent());
}

TEST_F(UploadTest, ADownloadedRecordWithAnImpossibleFrontierHasThatEntryReset) {
    // Starts from the valid live record, so the changes below are the only differences.
    User downloaded = *GameDataManager::user;
    downloaded.userLanguageUnlockDatas[0].currentPackIndex = -4;
    // A possible value that must survive, which shows that only the broken entry is reset and not
    // the whole list.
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
    // The text is valid JSON and the null is read as a level without answers, so it is the check
    // for playable data that refuses it.
    ASSERT_EQ(AnswerAll(rest(), "GET", "GameQuestionsData/", 200,
                        R"({"GamePacks":[{"Packs":[{"Levels":[null]}]}]})"),
              1);
    // This directory holds no cached questions, so the fallback finds nothing and the refused data
    // must not remain either.
    EXPECT_FALSE(GameDataManager::questionsData);
    EXPECT_TRUE(scene_->Logged(LogLevel::Error,
                               "Question data not playable: GamePacks[0].Packs[0].Levels[0]: no "
                               "answers"));
    EXPECT_TRUE(scene_->Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"));
}

}  // namespace
}  // namespace topten::test
