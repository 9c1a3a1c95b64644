// The player record on a real server: uploaded after an answer is submitted, under the node of
// the installation's own guest address, so a second installation does not overwrite it.
#include "EndToEnd.h"
#include "backend/BackendAddresses.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/UrlEncoding.h"

namespace topten::test {
namespace {

std::string RecordNode(const std::string& emailId) {
    return "UserData/" + PercentEncodePathSegment("Android_" + DatabaseKey(emailId));
}

// Plays the first answer of the selected level and waits until the upload has been answered.
std::string SubmitFirstAnswer(GameUnderTest& game) {
    EXPECT_TRUE(game.RunUntil([&] { return GameDataManager::questionsData.has_value(); }));
    EXPECT_TRUE(game.Settle());
    GamePlayManager& gameplay = *GamePlayManager::instance;
    gameplay.SetUpQuestionData();
    gameplay.SetInputTextValue(
        GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Answers.at(0));
    gameplay.SubmitAnswer();
    EXPECT_GE(game.traffic().Count("PUT", "/UserData/Android_"), 1u);
    EXPECT_TRUE(game.Settle());
    return GameDataManager::user->emailId;
}

TEST_F(BackendEndToEnd, EachInstallationUploadsItsRecordToItsOwnNode) {
    const std::string first = SubmitFirstAnswer(StartGame(Options("first")));
    const server::test::Json firstNode = server_.Read(RecordNode(first));
    ASSERT_TRUE(firstNode.is_object()) << firstNode.dump();
    EXPECT_EQ(firstNode["emailId"], first);
    EXPECT_EQ(firstNode["coins"], 20);

    const std::string second = SubmitFirstAnswer(StartGame(Options("second")));
    EXPECT_NE(second, first);
    EXPECT_EQ(server_.Read(RecordNode(second))["emailId"], second);
    EXPECT_EQ(server_.Read(RecordNode(first)), firstNode) << "the first node is untouched";
}

}  // namespace
}  // namespace topten::test
