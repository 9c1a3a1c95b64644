// Shared pieces of the end-to-end tests.
#include "EndToEnd.h"

#include "backend/BackendAddresses.h"
#include "data/GameDataManager.h"
#include "data/QuestionsData.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "platform/UrlEncoding.h"

namespace topten::test {

// Stores a question cache of one game, one pack and one level, giving a start on that directory
// some content.
void WriteCachedQuestions(const std::filesystem::path& directory, const std::string& question) {
    QuestionsData cached;
    cached.GamePacks.resize(1);
    cached.GamePacks[0].Packs.resize(1);
    cached.GamePacks[0].Packs[0].Levels.push_back({{"One", "Two"}, question, "Q"});
    // A failed assertion leaves only this helper; the calling test continues.
    ASSERT_TRUE(WriteFileAtomically(directory / "CurrentQuestionData.txt", WriteJson(cached)));
}

std::string RecordNode(const std::string& emailId) {
    return "UserData/" + PercentEncodePathSegment("Android_" + DatabaseKey(emailId));
}

std::string SubmitAnswer(GameUnderTest& game, std::size_t row) {
    EXPECT_TRUE(game.RunUntil([&] { return GameDataManager::questionsData.has_value(); }));
    EXPECT_TRUE(game.Settle());
    GamePlayManager& gameplay = *GamePlayManager::instance;
    gameplay.SetUpQuestionData();
    gameplay.SetInputTextValue(
        GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Answers.at(row));
    gameplay.SubmitAnswer();
    EXPECT_GE(game.traffic().Count("PUT", "/UserData/Android_"), 1u);
    EXPECT_TRUE(game.Settle());
    return GameDataManager::user->emailId;
}

}  // namespace topten::test
