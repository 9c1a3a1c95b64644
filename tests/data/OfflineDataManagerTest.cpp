// The offline cache: first start, reading back, question data of another language, partial and
// unreadable files, and whole-file saves.
#include "data/OfflineDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "CacheScene.h"
#include "data/GameDataManager.h"
#include "platform/JsonRecord.h"

namespace topten {
namespace {

// Exercises the offline cache through CacheScene, where a further Start on the same scene plays
// the part of closing and reopening the game on the same directory. A start loads the player file
// into GameDataManager::user, or saves a default record if there is nothing usable. The question
// file is read when LoadOfflineQuestionData is called, and a failure there logs a request for a
// download. Tests therefore arrange files or shared state first, start or load, then compare
// memory, the files on disk and the log. Files that cannot be used are expected under a new name
// with their content intact.
constexpr const char* kUserFile = "userData.txt";
constexpr const char* kQuestionFile = "CurrentQuestionData.txt";

// The language is also worked into the Play text and the question fills both question fields, so
// comparing two results tells apart documents that differ in either argument.
QuestionsData OneLevel(const std::string& language, const std::string& question) {
    QuestionsData data;
    data.languageName = language;
    data.staticDataValues.Play = language + " play";
    data.GamePacks.resize(1);
    data.GamePacks[0].Packs.resize(1);
    data.GamePacks[0].Packs[0].Levels.push_back({{"UN", "DEUX"}, question, question});
    return data;
}

// A set makes the comparison independent of the directory's iteration order, and a stray temporary
// file shows up as an extra name.
std::set<std::string> FilesIn(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(OfflineDataManagerTest, FirstStartSavesTheDefaultRecordAndALaterStartReadsItBack) {
    CacheScene scene;
    scene.Start();
    EXPECT_EQ(OfflineDataManager::instance, &scene.cache());
    EXPECT_TRUE(scene.Logged(LogLevel::Error, "File Not Found."));
    ASSERT_TRUE(GameDataManager::user);
    EXPECT_EQ(GameDataManager::user->coins, 5);
    EXPECT_EQ(GameDataManager::user->userLanguageUnlockDatas.size(), 12u);
    // The record read back from disk must equal the one in memory, which shows that the default
    // was saved at once and not at some later change.
    EXPECT_EQ(scene.StoredUser(), GameDataManager::user);

    UserLanguageUnlockData& german = GameDataManager::user->userLanguageUnlockDatas[3];
    german.currentLevelIndex = 4;
    // Deliberately unsorted: the order of the letters must survive the file as well.
    german.UnlockedLettersIndexList = {7, 0, 3};
    GameDataManager::user->currentLanguageIndex = 3;
    // A copy is needed because the next start replaces the shared record, and the reference german
    // is not to be used after it.
    const User saved = *GameDataManager::user;
    scene.cache().SaveOfflineUserData();

    scene.Start();
    EXPECT_FALSE(scene.Logged(LogLevel::Error, "File Not Found."));
    EXPECT_EQ(GameDataManager::user, saved);
}

TEST(OfflineDataManagerTest, EmptyPlayerFileCountsAsMissingWithoutTheMessage) {
    CacheScene scene;
    // Zero bytes are treated like a missing file. A file holding only blanks is not: it is among
    // the unreadable contents further down and gets set aside.
    scene.WriteFile(kUserFile, "");
    scene.Start();
    EXPECT_FALSE(scene.Logged(LogLevel::Error, "File Not Found."));
    EXPECT_EQ(scene.StoredUser(), GameDataManager::user);
}

TEST(OfflineDataManagerTest, BothInstancesLeaveWithTheirScene) {
    {
        CacheScene scene;
        scene.Start();
        ASSERT_TRUE(OfflineDataManager::instance && CoinManager::instance);
    }
    EXPECT_EQ(OfflineDataManager::instance, nullptr);
    EXPECT_EQ(CoinManager::instance, nullptr);
}

TEST(OfflineDataManagerTest, QuestionFileOfAnotherLanguageIsLoadedAsItIs) {
    CacheScene scene;
    scene.Start();
    // Three places now disagree on the language: the question file says French, the preferences
    // say 3 and the player record says 2. Loading must not reconcile them or treat the mismatch as
    // a reason to download.
    GameDataManager::questionsData = OneLevel("French", "Les 10 plus petits pays");
    scene.cache().SaveOfflineQuestionData();
    GameDataManager::SetCurrentLanguageIndex(3);
    GameDataManager::user->currentLanguageIndex = 2;
    scene.cache().SaveOfflineUserData();

    scene.Start();
    // Starting clears the question data and does not load it; that takes the explicit call below.
    EXPECT_FALSE(GameDataManager::questionsData);
    scene.cache().LoadOfflineQuestionData();
    EXPECT_EQ(GameDataManager::questionsData, OneLevel("French", "Les 10 plus petits pays"));
    EXPECT_EQ(GameDataManager::user->currentLanguageIndex, 2);
    EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 3);
    EXPECT_FALSE(scene.Logged(LogLevel::Plain, "firebaseLoadingCalled"));
}

TEST(OfflineDataManagerTest, MissingOrEmptyQuestionFileAsksForADownloadAndKeepsTheData) {
    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "empty file" : "no file");
        CacheScene scene(fileExists ? "empty" : "missing");
        if (fileExists) {
            scene.WriteFile(kQuestionFile, "");
        }
        scene.Start();
        GameDataManager::questionsData = OneLevel("English", "Kept");
        // Empties the log, since the start has already reported its missing player file with the
        // same text. The count below then covers the load alone: two lines without a file, one
        // with an empty file.
        scene.engine().log().Take();

        scene.cache().LoadOfflineQuestionData();
        std::vector<LogLine> lines = scene.engine().log().Take();
        ASSERT_EQ(lines.size(), fileExists ? 1u : 2u);
        if (!fileExists) {
            EXPECT_EQ(lines[0].level, LogLevel::Error);
            EXPECT_EQ(lines[0].text, "File Not Found.");
        }
        EXPECT_EQ(lines.back().level, LogLevel::Plain);
        EXPECT_EQ(lines.back().text, "firebaseLoadingCalled");
        // A failed load must leave the questions already in memory untouched.
        EXPECT_EQ(GameDataManager::questionsData, OneLevel("English", "Kept"));
    }
}

TEST(OfflineDataManagerTest, PlayerFileWithoutProgressKeepsTwelveFreshEntriesAndItsAddress) {
    CacheScene scene;
    scene.WriteFile(kUserFile,
                    R"({"coins":3,"currentLanguageIndex":2,"emailId":"guest@toptenquiz.example"})");
    scene.Start();
    ASSERT_TRUE(GameDataManager::user);
    const User& user = *GameDataManager::user;
    EXPECT_EQ(user.coins, 3);
    EXPECT_EQ(user.currentLanguageIndex, 2);
    EXPECT_EQ(user.emailId, "guest@toptenquiz.example");
    // The document has no progress key, so the entries come from the default record the file is
    // read into, with their language names in place.
    ASSERT_EQ(user.userLanguageUnlockDatas.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(user.userLanguageUnlockDatas[i].languageName, GameDataManager::languageNames[i]);
        EXPECT_EQ(user.userLanguageUnlockDatas[i].currentLevelIndex, 0);
        EXPECT_TRUE(user.userLanguageUnlockDatas[i].UnlockedLettersIndexList.empty());
    }
    EXPECT_FALSE(scene.LoggedContaining(LogLevel::Error, "unreadable"));
}

// What a damaged or foreign file may hold.
const char* const kUnreadable[] = {
    "{\"coins\":3,\"emailId\":\"guest@",                           // torn
    "not json at all",                                             // not JSON
    "[1,2,3]",                                                     // not an object
    R"({"coins":"many"})",                                         // wrong type
    R"({"userLanguageUnlockDatas":[{"currentLevelIndex":1.5}]})",  // not an int
    "  \n",                                                        // blanks only
};

TEST(OfflineDataManagerTest, UnreadablePlayerFileIsSetAsideAndTheDefaultRecordSaved) {
    for (const char* content : kUnreadable) {
        SCOPED_TRACE(content);
        CacheScene scene(std::to_string(&content - kUnreadable));
        scene.WriteFile(kUserFile, content);
        scene.Start();

        const std::string aside = "userData.txt.unreadable-20261223T091500";
        // The damaged content must be kept byte for byte under the new name, because the default
        // record takes over the original name.
        EXPECT_EQ(scene.ReadFile(aside), content);
        EXPECT_TRUE(scene.LoggedContaining(LogLevel::Error, "userData.txt is unreadable"));
        EXPECT_TRUE(scene.LoggedContaining(LogLevel::Error, aside));
        ASSERT_TRUE(GameDataManager::user);
        EXPECT_EQ(GameDataManager::user->coins, 5);
        EXPECT_EQ(GameDataManager::user->userLanguageUnlockDatas.size(), 12u);
        EXPECT_EQ(scene.StoredUser(), GameDataManager::user);
    }
}

TEST(OfflineDataManagerTest, UnreadableQuestionFileIsSetAsideAndADownloadRequested) {
    CacheScene scene;
    scene.WriteFile(kQuestionFile, R"({"GamePacks":[{"Packs":"none"}]})");
    scene.Start();
    scene.cache().LoadOfflineQuestionData();
    EXPECT_FALSE(GameDataManager::questionsData);
    EXPECT_EQ(scene.ReadFile("CurrentQuestionData.txt.unreadable-20261223T091500"),
              R"({"GamePacks":[{"Packs":"none"}]})");
    // The error carries the path to the offending value: Packs holds a string where an array is
    // expected.
    EXPECT_TRUE(scene.LoggedContaining(LogLevel::Error, "GamePacks[0].Packs"));
    EXPECT_TRUE(scene.Logged(LogLevel::Plain, "firebaseLoadingCalled"));
    // The file was moved, not copied, and nothing replaces it until questions are saved again. The
    // player file differs here, as a default is written in its place.
    EXPECT_FALSE(scene.ReadFile(kQuestionFile));
}

// Documents the JSON reader takes but no level of which can be played: each would count as solved
// at once and move a good player record on.
TEST(OfflineDataManagerTest, QuestionFileWithAnUnplayableLevelIsSetAside) {
    // A std::string and not a plain literal, because the concatenations below need one operand
    // that is not a character pointer.
    const std::string level = R"("Question":"Q","ShortQuestion":"S")";
    // In order: a null level, a level without answers, an empty answer and an answer of blanks.
    // One bad answer is enough, even next to a good one such as PERU.
    const std::string cases[] = {
        R"({"GamePacks":[{"Packs":[{"Levels":[null]}]}]})",
        R"({"GamePacks":[{"Packs":[{"Levels":[{"Answers":[],)" + level + "}]}]}]}",
        R"({"GamePacks":[{"Packs":[{"Levels":[{"Answers":["PERU",""],)" + level + "}]}]}]}",
        R"({"GamePacks":[{"Packs":[{"Levels":[{"Answers":["PERU","  "],)" + level + "}]}]}]}",
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        // content refers to the array element itself, so the difference of addresses is its index,
        // 0 to 3, and gives the scene a name of its own.
        CacheScene scene(std::to_string(&content - cases));
        scene.WriteFile(kQuestionFile, content);
        scene.Start();
        scene.cache().LoadOfflineQuestionData();
        EXPECT_FALSE(GameDataManager::questionsData);
        EXPECT_EQ(scene.ReadFile("CurrentQuestionData.txt.unreadable-20261223T091500"), content);
        EXPECT_TRUE(scene.LoggedContaining(LogLevel::Error, "GamePacks[0].Packs[0].Levels[0]: "));
        EXPECT_TRUE(scene.Logged(LogLevel::Plain, "firebaseLoadingCalled"));
    }
}

// A frontier or language index outside the game: only that entry is put back, the rest of the
// record (another language's progress, the coins, the address) is kept, the original set aside.
TEST(OfflineDataManagerTest, ImpossibleNumbersInThePlayerFileResetOnlyTheirEntry) {
    struct Case {
        int game, pack, level, language;
        bool englishReset;
        int languageAfter;
    };
    // The pairs around the limits fix the accepted ranges: game 5 passes and 6 fails, pack 19
    // passes and 20 fails, level 9 passes and 10 fails, and negatives fail. Language 12 and -1 lie
    // just outside the twelve languages.
    const Case cases[] = {
        {-1, 0, 0, 0, true, 0},  {6, 0, 0, 0, true, 0},   {0, 20, 0, 0, true, 0},
        {0, 0, 10, 0, true, 0},  {0, -3, 0, 0, true, 0},  {5, 19, 9, 0, false, 0},
        {2, 1, 3, 12, false, 3}, {2, 1, 3, -1, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.game << "," << c.pack << "," << c.level << " language " << c.language);
        CacheScene scene(std::to_string(&c - cases));
        scene.Start();
        // Stored in the preferences, this is where a replaced language index comes from, hence the
        // 3 in languageAfter. A valid index of 0 in the record stays 0 although the preferences
        // say 3.
        GameDataManager::SetCurrentLanguageIndex(3);
        User stored = *GameDataManager::user;
        stored.coins = 40;
        stored.currentLanguageIndex = c.language;
        UserLanguageUnlockData& english = stored.userLanguageUnlockDatas[0];
        english.currentGamePackIndex = c.game;
        english.currentPackIndex = c.pack;
        english.currentLevelIndex = c.level;
        // Goes with the entry: a reset frontier must also drop the letters revealed for the old
        // level, while an accepted frontier keeps them.
        english.UnlockedLettersIndexList = {1, 2};
        // Progress in another language, which must come through in every case.
        stored.userLanguageUnlockDatas[3].currentLevelIndex = 4;
        scene.WriteFile(kUserFile, WriteJson(stored));
        scene.Start();

        ASSERT_TRUE(GameDataManager::user);
        User expected = stored;
        expected.currentLanguageIndex = c.languageAfter;
        if (c.englishReset) {
            expected.userLanguageUnlockDatas[0] = UserLanguageUnlockData{};
            // A default entry has no language name, so the expected one is given its name by hand.
            expected.userLanguageUnlockDatas[0].languageName = "English";
        }
        EXPECT_EQ(GameDataManager::user, expected);
        // For {5, 19, 9, 0} nothing is corrected, so no file may be set aside. For {2, 1, 3, 12}
        // the language alone turns from 12 into 3, and that already counts as a change.
        const bool changed = c.englishReset || c.language != c.languageAfter;
        EXPECT_EQ(scene.ReadFile("userData.txt.unreadable-20261223T091500").has_value(), changed);
        EXPECT_EQ(scene.StoredUser(), expected);
    }
}

// Saves asked for during a frame are one write at its end; one still pending when the game closes
// is written then.
TEST(OfflineDataManagerTest, SavesAskedForInAFrameAreWrittenOnceAtItsEnd) {
    CacheScene scene;
    scene.Start();
    const std::optional<std::string> before = scene.ReadFile(kUserFile);
    for (int coins = 6; coins <= 9; ++coins) {
        GameDataManager::user->coins = coins;
        scene.cache().SaveOfflineUserDataAtEndOfFrame();
    }
    // Four requests have been made and the file is still the old one; Frame writes it, with the
    // last value, 9.
    EXPECT_EQ(scene.ReadFile(kUserFile), before);
    scene.engine().Frame(0);
    ASSERT_TRUE(scene.StoredUser());
    EXPECT_EQ(scene.StoredUser()->coins, 9);

    GameDataManager::user->coins = 12;
    scene.cache().SaveOfflineUserDataAtEndOfFrame();
    // For 12 to come back, the closing scene has to write its pending save before the shared
    // record is cleared for the new one.
    scene.Start();  // closed and opened again before the frame ended
    ASSERT_TRUE(GameDataManager::user);
    EXPECT_EQ(GameDataManager::user->coins, 12);
}

TEST(OfflineDataManagerTest, SavingTwiceLeavesExactlyTheLastDocument) {
    CacheScene scene;
    scene.Start();
    GameDataManager::questionsData = OneLevel("English", "A much longer first question text");
    scene.cache().SaveOfflineQuestionData();
    // The second document is shorter, so overwriting the file in place without cutting it would
    // leave the tail of the first behind.
    GameDataManager::questionsData = OneLevel("English", "Short");
    scene.cache().SaveOfflineQuestionData();

    EXPECT_EQ(scene.ReadFile(kQuestionFile), WriteJson(*GameDataManager::questionsData));
    // The exact list of names also shows that saving leaves no temporary file.
    EXPECT_EQ(FilesIn(scene.directory()),
              (std::set<std::string>{"prefs.json", kUserFile, kQuestionFile}));
}

TEST(OfflineDataManagerTest, WithoutADataDirectoryNothingIsWritten) {
    // An empty directory joined with a file name gives a relative path, which would land in the
    // working directory; that is where the test looks.
    const std::filesystem::path here = std::filesystem::current_path();
    EngineOptions options;
    options.consoleLog = false;
    Engine engine(std::move(options));
    // CacheScene is not used because this engine must have no data directory, so the shared state
    // has to be reset by hand before the behaviours are added.
    GameDataManager::Reset(engine.prefs(), engine.device());
    engine.root().AddChild("wallet").AddBehaviour<CoinManager>();
    OfflineDataManager& cache = engine.root().AddChild("cache").AddBehaviour<OfflineDataManager>();
    engine.Frame(1.0 / 60);

    ASSERT_TRUE(GameDataManager::user);
    GameDataManager::questionsData = OneLevel("English", "In memory");
    cache.SaveOfflineQuestionData();
    EXPECT_FALSE(std::filesystem::exists(here / kQuestionFile));
}

}  // namespace
}  // namespace topten
