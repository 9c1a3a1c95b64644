// The game's records against the documents the database and the cache hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/LanguagesActive.h"
#include "data/QuestionsData.h"
#include "data/RatingsData.h"
#include "data/SignUpResponse.h"
#include "data/User.h"
#include "platform/JsonRecord.h"

namespace topten {
namespace {

constexpr const char* kGuest = "guest@toptenquiz.example";

// The keys stand in the order WriteJson gives them, because the tests compare whole strings and
// not parsed values. A field added or moved in the record has to be changed here too.
const std::string kStaticValues =
    R"({"Coins":"Coins","Game":"Game","GameName":"Top Ten","Language":"Language",)"
    R"("Music":"Music","Next":"Next","Play":"Play","Settings":"Settings","Sound":"Sound",)"
    R"("Store":"Store"})";

// One game of one pack of two levels; `ratings` is spliced into each level as the database has it.
std::string QuestionDocument(const std::string& ratings) {
    // `ratings` follows the last field of each level directly, so it must be empty or begin with
    // its own comma.
    return R"({"GamePacks":[{"Packs":[{"Levels":[)"
           R"({"Answers":["VATICAN CITY","MONACO","NAURU"],"Question":"The 10 smallest countries",)"
           R"("ShortQuestion":"Smallest countries")" +
           ratings +
           R"(},{"Answers":["PERU","CHILE"],"Question":"Countries of South America",)"
           R"("ShortQuestion":"South America")" +
           ratings + R"(}]}]}],"languageName":"English","staticDataValues":)" + kStaticValues + "}";
}

// The three numbers come in the order game, level, pack, both here and in UserLanguageUnlockData.
// All are ints, so a swapped pair would still compile. `letters` is pasted in as a ready JSON
// array.
std::string Progress(int game, int level, int pack, const char* name, const char* letters) {
    return R"({"currentGamePackIndex":)" + std::to_string(game) + R"(,"currentLevelIndex":)" +
           std::to_string(level) + R"(,"currentPackIndex":)" + std::to_string(pack) +
           R"(,"languageName":")" + name + R"(","UnlockedLettersIndexList":)" + letters + "}";
}

std::string PlayerDocument() {
    std::string entries = Progress(0, 3, 0, "English", "[4,0,11]");
    // Starts at 1 because English, at index 0, already stands in the text with progress of its
    // own. The remaining names come from the game's own list, so the document follows its order.
    for (std::size_t i = 1; i < GameDataManager::languageNames.size(); ++i) {
        entries.append(",").append(
            Progress(0, 0, 0, GameDataManager::languageNames[i].c_str(), "[]"));
    }
    return R"({"coins":12,"currentLanguageIndex":0,"emailId":")" + std::string(kGuest) +
           R"(","userLanguageUnlockDatas":[)" + entries + "]}";
}

TEST(QuestionsDataDocument, RoundTripsKeyForKey) {
    QuestionsData data;
    const JsonReadResult result = ReadJson(QuestionDocument(""), data);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(data.GamePacks.size(), 1u);
    const Level& first = data.GamePacks[0].Packs[0].Levels[0];
    EXPECT_EQ(first.Answers[0], "VATICAN CITY");
    EXPECT_EQ(first.ShortQuestion, "Smallest countries");
    EXPECT_EQ(data.staticDataValues.GameName, "Top Ten");
    // Compared as text, so this also fixes the order of the keys, which comparing records would
    // not.
    EXPECT_EQ(WriteJson(data), QuestionDocument(""));
}

TEST(QuestionsDataDocument, RatingsChildrenAreDroppedAndTheRestSurvivesTheCache) {
    QuestionsData downloaded;
    const std::string fromDatabase =
        QuestionDocument(R"(,"Ratings":{"positiveRating":41,"negativeRating":3})");
    // The record has no place for "Ratings". The reader skips the unknown key without an error,
    // which is why it is missing from everything written afterwards.
    ASSERT_TRUE(ReadJson(fromDatabase, downloaded).ok);

    const std::string cached = WriteJson(downloaded);
    EXPECT_EQ(cached.find("Ratings"), std::string::npos);
    EXPECT_EQ(cached, QuestionDocument(""));

    QuestionsData fromCache;
    ASSERT_TRUE(ReadJson(cached, fromCache).ok);
    // Reading back what was written must give an equal record, or a player on cached data would
    // get other questions than one who has just downloaded them.
    EXPECT_EQ(fromCache, downloaded);
    EXPECT_EQ(fromCache.languageName, "English");
    EXPECT_EQ(WriteJson(fromCache.staticDataValues), kStaticValues);
}

// A level as the game read it before it knew other spellings.
struct LevelWithoutAlternatives {
    std::vector<std::string> Answers;
    std::string Question;

    // Self is deduced, so the same list of fields works on a const record when writing and on a
    // changeable one when reading. The strings are the JSON keys.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Answers", self.Answers);
        visit("Question", self.Question);
    }
};

// The answer list is fixed at three entries, so the callers vary only the shape of the
// alternatives. A failed read is reported together with that shape, and the function still returns
// what the level holds.
std::vector<std::vector<std::string>> AlternativesRead(const std::string& accepted) {
    Level level;
    const JsonReadResult result = ReadJson(
        R"({"Answers":["UNITED STATES","CHINA","CZECHIA"],"AcceptedAnswers":)" + accepted + "}",
        level);
    EXPECT_TRUE(result.ok) << accepted << ": " << result.error;
    return level.AcceptedAnswers.elements;
}

TEST(QuestionsDataDocument, AcceptedAnswersReadFromEveryShapeTheDatabaseGives) {
    using Lists = std::vector<std::vector<std::string>>;
    // The position ties a list to its answer: the third list belongs to CZECHIA. The empty middle
    // list must therefore be kept or put back, or the last one would slide over to CHINA.
    const Lists full = {{"USA", "US"}, {}, {"CZECH REPUBLIC"}};
    EXPECT_EQ(AlternativesRead(R"([["USA","US"],[],["CZECH REPUBLIC"]])"), full);
    // The database stores no empty list: the middle one is gone and the array became an object,
    // or a null stands in its place, or the empty lists at the end are gone.
    EXPECT_EQ(AlternativesRead(R"({"0":["USA","US"],"2":["CZECH REPUBLIC"]})"), full);
    // The keys decide the places, not the order in which they are written, so "2" before "0" gives
    // the same lists.
    EXPECT_EQ(AlternativesRead(R"({"2":["CZECH REPUBLIC"],"0":["USA","US"]})"), full);
    EXPECT_EQ(AlternativesRead(R"([["USA","US"],null,["CZECH REPUBLIC"]])"), full);
    // Missing lists at the end are not filled up to the number of answers. Code that looks up the
    // alternatives of an answer has to expect fewer lists than answers.
    EXPECT_EQ(AlternativesRead(R"([["USA"]])"), (Lists{{"USA"}}));
    EXPECT_EQ(AlternativesRead(R"({})"), Lists{});

    // Keys must be plain indexes: a word, a leading zero and a minus sign are refused. So is
    // 70000, which would call for 70001 lists. The last two have valid places but wrong contents,
    // a number among the strings and a string instead of a list.
    for (const char* bad : {R"({"first":["USA"]})", R"({"01":["USA"]})", R"({"-1":["USA"]})",
                            R"({"70000":["USA"]})", R"([["USA",3]])", R"({"0":"USA"})"}) {
        Level level;
        EXPECT_FALSE(
            ReadJson(R"({"Answers":["CHINA"],"AcceptedAnswers":)" + std::string(bad) + "}", level)
                .ok)
            << bad;
    }
}

TEST(QuestionsDataDocument, AcceptedAnswersSurviveTheCacheAndOlderReadersIgnoreThem) {
    const std::string withAlternatives =
        R"({"Answers":["UNITED STATES","CZECHIA"],"Question":"Q","ShortQuestion":"S",)"
        R"("AcceptedAnswers":[["USA"],["CZECH REPUBLIC"]]})";
    Level level;
    ASSERT_TRUE(ReadJson(withAlternatives, level).ok);
    // The alternatives are written last, after ShortQuestion, so the source text above has to keep
    // that order.
    EXPECT_EQ(WriteJson(level), withAlternatives);

    // Without alternatives nothing is written for them, as before they existed.
    Level plain;
    ASSERT_TRUE(ReadJson(R"({"Answers":["PERU"],"Question":"Q","ShortQuestion":"S"})", plain).ok);
    EXPECT_EQ(WriteJson(plain), R"({"Answers":["PERU"],"Question":"Q","ShortQuestion":"S"})");

    // This reader knows neither ShortQuestion nor AcceptedAnswers and must pass over both, so a
    // cache written with alternatives stays readable for it.
    LevelWithoutAlternatives older;
    const JsonReadResult result = ReadJson(withAlternatives, older);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(older.Answers, (std::vector<std::string>{"UNITED STATES", "CZECHIA"}));
}

TEST(UserRecord, NewPlayerStartsEveryLanguageAtTheBeginning) {
    const User user(kGuest, 20);
    EXPECT_EQ(user.coins, 20);
    EXPECT_EQ(user.currentLanguageIndex, 0);
    EXPECT_EQ(user.emailId, kGuest);
    // ASSERT rather than EXPECT, because the loop below reads twelve entries by index and must not
    // run on a shorter list.
    ASSERT_EQ(user.userLanguageUnlockDatas.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const UserLanguageUnlockData& entry = user.userLanguageUnlockDatas[i];
        EXPECT_EQ(entry.languageName, GameDataManager::languageNames[i]);
        // The name is taken from the entry itself, since the line above has already checked it.
        // What this compares is the three zero indexes and the empty letter list.
        EXPECT_EQ(entry, (UserLanguageUnlockData{0, 0, 0, entry.languageName, {}}));
    }
}

TEST(UserRecord, PlayerDocumentRoundTripsWithFrontierOrderGameLevelPack) {
    // Starts with 0 coins so that the 12 found afterwards can only come from the document.
    User user(kGuest, 0);
    ASSERT_TRUE(ReadJson(PlayerDocument(), user).ok);
    EXPECT_EQ(user.coins, 12);
    EXPECT_EQ(user.userLanguageUnlockDatas[0].currentLevelIndex, 3);
    EXPECT_EQ(user.userLanguageUnlockDatas[0].UnlockedLettersIndexList,
              (std::vector<int>{4, 0, 11}));
    EXPECT_EQ(WriteJson(user), PlayerDocument());
}

// A key missing from the document leaves its field alone. The record is built with its defaults
// first and then read over, so the twelve entries made by the constructor survive.
TEST(UserRecord, MissingProgressKeepsTheTwelveFreshEntries) {
    const User fresh(kGuest, 5);
    User user = fresh;
    ASSERT_TRUE(ReadJson(R"({"coins":30,"emailId":"someone@example.org"})", user).ok);
    EXPECT_EQ(user.coins, 30);
    EXPECT_EQ(user.emailId, "someone@example.org");
    EXPECT_EQ(user.userLanguageUnlockDatas, fresh.userLanguageUnlockDatas);
}

// An array that is present replaces the old one instead of being merged by index: two entries in
// the document leave two, not twelve. Code that indexes by language cannot count on twelve after a
// read.
TEST(UserRecord, ShorterProgressArrayReplacesTheEntriesWhole) {
    User user(kGuest, 5);
    const std::string document = R"({"userLanguageUnlockDatas":[)" +
                                 Progress(1, 2, 3, "English", "[7]") + "," +
                                 Progress(0, 0, 0, "Danish", "[]") + "]}";
    ASSERT_TRUE(ReadJson(document, user).ok);
    ASSERT_EQ(user.userLanguageUnlockDatas.size(), 2u);
    EXPECT_EQ(user.userLanguageUnlockDatas[0], (UserLanguageUnlockData{1, 2, 3, "English", {7}}));
    EXPECT_EQ(user.coins, 5);
}

struct BadDocument {
    const char* document;
    // Part of the expected error text: for wrong values the path of the field, for broken text the
    // parser's complaint.
    const char* errorMentions;
};

class UserRecordRejects : public testing::TestWithParam<BadDocument> {};

// A read is all or nothing. In the case with a bad currentLanguageIndex the coins before it are
// valid, yet the record must still hold its 9 coins afterwards and not 1.
TEST_P(UserRecordRejects, WrongTypesAndRangesLeaveTheRecordAsItWas) {
    const User before(kGuest, 9);
    User user = before;
    const JsonReadResult result = ReadJson(GetParam().document, user);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().errorMentions), std::string::npos) << result.error;
    EXPECT_EQ(user, before);
}

// The numbers sit just outside a 32-bit int or well beyond it: 4294967296 would wrap to 0,
// -2147483649 is one below the smallest value, and 3000000000 is above 2147483647. They must be
// refused, not cut down. In the case with two entries the empty first one is accepted, so the path
// names index 1.
INSTANTIATE_TEST_SUITE_P(
    Documents, UserRecordRejects,
    testing::Values(
        BadDocument{R"({"coins":"12"})", "coins"}, BadDocument{R"({"coins":4294967296})", "coins"},
        BadDocument{R"({"coins":1,"currentLanguageIndex":-2147483649})", "currentLanguageIndex"},
        BadDocument{R"({"emailId":false})", "emailId"},
        BadDocument{R"({"userLanguageUnlockDatas":{"0":{}}})", "userLanguageUnlockDatas"},
        BadDocument{R"({"userLanguageUnlockDatas":[{},{"UnlockedLettersIndexList":[1,2.5]}]})",
                    "userLanguageUnlockDatas[1].UnlockedLettersIndexList[1]"},
        BadDocument{R"({"userLanguageUnlockDatas":[{"currentPackIndex":3000000000}]})",
                    "userLanguageUnlockDatas[0].currentPackIndex"},
        BadDocument{R"({"coins":12,)", "not valid JSON"}));

TEST(QuestionsDataDocument, WrongTypeDeepInsideFailsWithItsPath) {
    QuestionsData data;
    ASSERT_TRUE(ReadJson(QuestionDocument(""), data).ok);
    const QuestionsData before = data;
    // The language name is valid and comes before the fault, so a reader that filled the record as
    // it went would leave "Danish" behind.
    const JsonReadResult result = ReadJson(
        R"({"languageName":"Danish","GamePacks":[{"Packs":[{"Levels":[{"Answers":[1]}]}]}]})",
        data);
    EXPECT_FALSE(result.ok);
    // rfind with position 0 can match only at the very start, so the message has to begin with the
    // full path.
    EXPECT_EQ(result.error.rfind("GamePacks[0].Packs[0].Levels[0].Answers[0]: ", 0), 0u)
        << result.error;
    EXPECT_EQ(data, before);
}

TEST(SmallRecords, ReadTheirDocuments) {
    LanguagesActive languages;
    ASSERT_TRUE(ReadJson(R"({"LanguageDetails":[{"LanguageName":"English","isActive":true},)"
                         R"({"LanguageName":"Danish","isActive":false}]})",
                         languages)
                    .ok);
    EXPECT_EQ(languages.LanguageDetails,
              (std::vector<LanguageDataClass>{{"English", true}, {"Danish", false}}));

    RatingsData ratings;
    // A new record counts from zero and writes the positive rating first. The document read next
    // has the keys the other way round, which must not matter.
    EXPECT_EQ(WriteJson(ratings), R"({"positiveRating":0,"negativeRating":0})");
    ASSERT_TRUE(ReadJson(R"({"negativeRating":4,"positiveRating":2})", ratings).ok);
    EXPECT_EQ(ratings, (RatingsData{2, 4}));

    SignUpResponse signUp;
    ASSERT_TRUE(ReadJson(R"({"kind":"identitytoolkit#SignupNewUserResponse","idToken":"t0k",)"
                         R"("refreshToken":"r","expiresIn":"3600","localId":"u1"})",
                         signUp)
                    .ok);
    // The values stand in the record's order, with expiresIn last, not in the document's.
    // expiresIn stays a string, and the unknown "kind" is skipped.
    EXPECT_EQ(signUp, (SignUpResponse{"t0k", "r", "u1", "3600"}));
}

}  // namespace
}  // namespace topten
