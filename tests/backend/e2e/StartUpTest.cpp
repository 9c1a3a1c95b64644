// Starting the game against a real server: with a network, without one, and with question data
// that cannot be downloaded, with and without a cached copy.
#include "EndToEnd.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten::test {
namespace {

const std::string& FirstQuestion() {
    return GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question;
}

TEST_F(BackendEndToEnd, AStartWithNetworkDownloadsTheChosenLanguageAndAppliesTheList) {
    const server::test::Json shipped = ShippedLanguageList()["LanguageDetails"];
    ASSERT_EQ(shipped.size(), 12u);
    for (const bool unlockAll : {false, true}) {
        GameOptions options = Options(unlockAll ? "all" : "list");
        options.settings.isAllLanguageUnlocked = unlockAll;
        GameUnderTest& game = StartGame(options);
        // Rows for the list to act on, before its reply can arrive.
        View& rows = game.engine().root().AddChild("LanguageRows");
        for (const std::string& name : GameDataManager::languageNames) {
            game.firebase().langBtnList.push_back(&rows.AddChild(name));
        }
        ASSERT_TRUE(GameDataManager::user.has_value());
        GameDataManager::user->currentLanguageIndex = 7;

        ASSERT_TRUE(game.RunUntil([&] {
            return game.Logged(LogLevel::Plain, "Question Data Downloaded") &&
                   game.Logged(LogLevel::Plain, "Language Data Downloaded.");
        })) << game.LogText();
        ASSERT_TRUE(game.Settle());

        const Traffic& traffic = game.traffic();
        EXPECT_EQ(traffic.requests.size(), 3u);
        EXPECT_EQ(traffic.Count("POST", "/v1/accounts:signUp?key="), 1u);
        EXPECT_EQ(traffic.Count("GET", "/GameQuestionsData/EnglishLanguageData/.json?auth="), 1u);
        EXPECT_EQ(traffic.Count("GET", "/LanguageManager/.json?auth="), 1u);
        EXPECT_EQ(ReadWholeFile(options.dataDirectory / "CurrentQuestionData.txt"),
                  WriteJson(*GameDataManager::questionsData));
        EXPECT_EQ(GameDataManager::user->currentLanguageIndex, 0);
        for (std::size_t i = 0; i < shipped.size(); ++i) {
            EXPECT_EQ(game.firebase().langBtnList[i]->activeSelf(),
                      unlockAll || shipped[i]["isActive"].get<bool>())
                << GameDataManager::languageNames[i];
        }
    }
}

TEST_F(BackendEndToEnd, AStartWithoutNetworkSignsUpAndLoadsTheCacheAtOnce) {
    GameOptions options = Options("offline");
    WriteCachedQuestions(options.dataDirectory, "Cached question");
    User cachedPlayer("cached+1@player.example", 33);
    ASSERT_TRUE(
        WriteFileAtomically(options.dataDirectory / "userData.txt", WriteJson(cachedPlayer)));
    options.networkReported = false;
    GameUnderTest& game = StartGame(options);

    EXPECT_EQ(game.traffic().Count("POST", "/v1/accounts:signUp?key="), 1u);
    ASSERT_TRUE(GameDataManager::questionsData.has_value());
    EXPECT_EQ(FirstQuestion(), "Cached question");
    ASSERT_TRUE(GameDataManager::user.has_value());
    EXPECT_EQ(GameDataManager::user->emailId, "cached+1@player.example");
    EXPECT_TRUE(game.Settle());
}

// Danish question data removed from the server: its download is a failure.
constexpr int kDanish = 1;
const char* const kDanishQuestions = "/GameQuestionsData/DanishLanguageData/.json?auth=";

TEST_F(BackendEndToEnd, AFailedDownloadFallsBackToTheCache) {
    GameOptions options = Options("cached");
    options.languageIndex = kDanish;
    ASSERT_TRUE(server_.Remove("GameQuestionsData/DanishLanguageData"));
    WriteCachedQuestions(options.dataDirectory, "Cached question");
    GameUnderTest& game = StartGame(options);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Logged(LogLevel::Error, "Rejected. Loading Offline Questions Data"); }));
    EXPECT_EQ(FirstQuestion(), "Cached question");
    for (int i = 0; i < 150; ++i) {
        game.Frame(0.1);
    }
    EXPECT_EQ(game.traffic().Count("GET", kDanishQuestions), 1u);
}

TEST_F(BackendEndToEnd, AnEmptyCacheAsksAgainAtGrowingIntervals) {
    GameOptions options = Options("empty");
    options.languageIndex = kDanish;
    ASSERT_TRUE(server_.Remove("GameQuestionsData/DanishLanguageData"));
    GameUnderTest& game = StartGame(options);
    ASSERT_TRUE(game.RunUntil([&] { return game.traffic().Count("GET", kDanishQuestions) > 0; }));
    // Sent at about 0 s, then 1, 3 and 7 s later; the next one would wait until about 15 s.
    std::vector<double> sent = {game.engine().clock().time()};
    while (game.engine().clock().time() < sent.front() + 9) {
        game.Frame(0.05);
        if (game.traffic().Count("GET", kDanishQuestions) > sent.size()) {
            sent.push_back(game.engine().clock().time());
        }
    }
    ASSERT_EQ(sent.size(), 4u) << game.LogText();
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_GE(sent[i] - sent[i - 1], 1 << (i - 1)) << i;
    }
    EXPECT_FALSE(GameDataManager::questionsData.has_value());
}

}  // namespace
}  // namespace topten::test
