// The start-up of the backend client on FakeRest: the sign-up, the downloads it drives, the
// offline start, and the language list's effect on the language buttons.
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "data/GameDataManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten::test {
namespace {

// Follows the client from its first request to loaded data, and through the ways a start can go
// wrong. The sign-up goes out first; its answer brings the token and sets off the question and
// language list downloads, while a missing network or a failed sign-up leads to the cached
// questions instead. Tests that need a cache write it into the data directory before the scene
// starts. The later ones check the language buttons, the cutting of the key from the log, and
// replies that arrive after the client is destroyed.
TEST(FirebaseStartUp, SignsUpThenDownloadsTheChosenLanguageAndTheList) {
    const TempDirectory directory("data");
    auto scene = StartFakeScene({.dataDirectory = directory.Path(), .languageIndex = 3});
    FakeRest& rest = scene->fakeRest();

    // Nothing else may be sent yet, since the download addresses need the token from this answer.
    ASSERT_EQ(rest.History().size(), 1u);
    const RestRequest& signUp = rest.History()[0];
    EXPECT_EQ(signUp.method, "POST");
    EXPECT_EQ(signUp.url, std::string(kIdentityHost) + "/v1/accounts:signUp?key=" + kApiKey);
    EXPECT_EQ(signUp.body, "{\"returnSecureToken\":true }");
    // Counts the space before the closing brace, which belongs to the expected body.
    EXPECT_EQ(signUp.body.size(), 27u);

    AnswerSignUp(*scene);
    // The sign-up's answer adds two requests, the questions first and then the list; the indexes
    // below depend on that order.
    ASSERT_EQ(rest.History().size(), 3u);
    const std::string questionUrl =
        std::string(kDatabaseRoot) + "GameQuestionsData/GermanLanguageData/.json?auth=tok";
    const std::string listUrl = std::string(kDatabaseRoot) + "LanguageManager/.json?auth=tok";
    EXPECT_EQ(rest.History()[1].method, "GET");
    EXPECT_EQ(rest.History()[1].url, questionUrl);
    EXPECT_EQ(rest.History()[2].method, "GET");
    EXPECT_EQ(rest.History()[2].url, listUrl);

    // Both downloads are waiting, so each is found by its address; answering one shifts the
    // positions of those behind it.
    rest.Succeed(QuestionDocument("Largest cities"), 200, *WaitingCall(rest, "GET", questionUrl));
    ASSERT_TRUE(GameDataManager::questionsData.has_value());
    EXPECT_EQ(GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question,
              "Largest cities");
    EXPECT_TRUE(scene->Logged(LogLevel::Plain, "Question Data Downloaded"));
    // The cache is the parsed data written out again, so it is compared with that and not with the
    // reply's text.
    EXPECT_EQ(ReadWholeFile(directory.Path() / "CurrentQuestionData.txt"),
              WriteJson(*GameDataManager::questionsData));
    ASSERT_TRUE(GameDataManager::user.has_value());
    EXPECT_EQ(GameDataManager::user->currentLanguageIndex, 3);

    rest.Succeed(R"({"LanguageDetails":[{"LanguageName":"English","isActive":true}]})", 200,
                 *WaitingCall(rest, "GET", listUrl));
    EXPECT_TRUE(scene->Logged(LogLevel::Plain, "Language Data Downloaded."));
    ASSERT_TRUE(GameDataManager::languageDataList.has_value());
    EXPECT_EQ(GameDataManager::languageDataList->size(), 1u);

    // The refresh token is kept for the next start, owner-only, and never logged.
    const std::filesystem::path identity = directory.Path() / "identity.json";
    // A missing file counts as empty text, so the check fails instead of dereferencing nothing.
    EXPECT_NE(ReadWholeFile(identity).value_or("").find("refresh-secret"), std::string::npos);
    // The mask keeps just the read, write and execute bits; of these only the owner's read and
    // write may be set.
    EXPECT_EQ(std::filesystem::status(identity).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string log = scene->LogText();
    // The key is part of the sign-up address and the token of the download addresses, so logging a
    // full address would fail here.
    for (const char* secret : {kApiKey, kToken, "refresh-secret"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

TEST(FirebaseStartUp, WithoutNetworkStillSignsUpAndLoadsTheCacheAtOnce) {
    const TempDirectory directory("data");
    ASSERT_TRUE(WriteFileAtomically(directory.Path() / "CurrentQuestionData.txt",
                                    QuestionDocument("Cached question")));
    auto scene = StartFakeScene({.dataDirectory = directory.Path(), .networkReported = false});

    // The sign-up is still unanswered and the test has run no frame of its own, so the cached
    // questions below can only come from the start itself.
    ASSERT_EQ(scene->fakeRest().History().size(), 1u);
    EXPECT_EQ(scene->fakeRest().History()[0].method, "POST");
    ASSERT_TRUE(GameDataManager::questionsData.has_value());
    EXPECT_EQ(GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question,
              "Cached question");
    EXPECT_TRUE(GameDataManager::user.has_value());
}

struct LanguageListCase {
    bool isAllLanguageUnlocked;
    // Needs twelve entries, one for each button the test reads.
    std::vector<bool> expectedShown;  // by language index
};

class FirebaseLanguageList : public testing::TestWithParam<LanguageListCase> {};

TEST_P(FirebaseLanguageList, HidesInactiveLanguagesUnlessAllAreUnlocked) {
    auto scene = StartFakeScene({.isAllLanguageUnlocked = GetParam().isAllLanguageUnlocked});
    AnswerSignUp(*scene);
    FakeRest& rest = scene->fakeRest();
    // German (3) inactive; a list longer than the buttons does not reach past them.
    std::string list = R"({"LanguageDetails":[)";
    // Thirteen entries for twelve buttons: the last one, index 12, has no button and must be
    // ignored.
    for (int i = 0; i < 13; ++i) {
        list += std::string(i ? "," : "") + R"({"LanguageName":"L","isActive":)" +
                (i == 3 ? "false" : "true") + "}";
    }
    list += "]}";
    rest.Succeed(
        list, 200,
        *WaitingCall(rest, "GET", std::string(kDatabaseRoot) + "LanguageManager/.json?auth=tok"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(scene->languageButton(i).activeSelf(), GetParam().expectedShown[i]) << i;
    }
}

std::vector<bool> AllShownBut(int hidden) {
    std::vector<bool> shown(12, true);
    // A negative index hides nothing, as in the case where everything is unlocked.
    if (hidden >= 0) {
        shown[hidden] = false;
    }
    return shown;
}

// The same list is used twice: with the switch off German is hidden, with it on even the inactive
// German stays visible.
INSTANTIATE_TEST_SUITE_P(Switch, FirebaseLanguageList,
                         testing::Values(LanguageListCase{false, AllShownBut(3)},
                                         LanguageListCase{true, AllShownBut(-1)}));

// With a network reported but the identity service failing, the cache serves as it does offline,
// and the sign-up is tried again a second later.
TEST(FirebaseStartUp, AFailedOrUnreadableSignUpFallsBackToTheCacheAndTriesAgain) {
    // The first round is a refused request, the second a reply with status 200 whose token is a
    // number instead of a string.
    for (const bool answered : {false, true}) {
        const TempDirectory directory("data");
        ASSERT_TRUE(WriteFileAtomically(directory.Path() / "CurrentQuestionData.txt",
                                        QuestionDocument("Cached question")));
        auto scene = StartFakeScene({.dataDirectory = directory.Path()});
        FakeRest& rest = scene->fakeRest();
        if (answered) {
            rest.Succeed(R"({"idToken":42})");
        } else {
            // The error text repeats the key on purpose, so that the log check below has something
            // to find.
            rest.Fail(400, std::string("INVALID_API_KEY for key ") + kApiKey);
        }
        scene->Frame();
        ASSERT_TRUE(GameDataManager::questionsData.has_value()) << answered;
        EXPECT_EQ(GameDataManager::questionsData->GamePacks.at(0).Packs.at(0).Levels.at(0).Question,
                  "Cached question");
        // The fallback has happened, but the pause is not over, so no second sign-up may have been
        // sent.
        EXPECT_EQ(rest.History().size(), 1u) << answered;
        EXPECT_EQ(scene->LogText().find(kApiKey), std::string::npos) << scene->LogText();

        // One frame of a full second is enough to use up the pause.
        scene->Frame(1.0);
        ASSERT_EQ(rest.History().size(), 2u) << answered;
        EXPECT_NE(rest.History().back().url.find("accounts:signUp"), std::string::npos);
    }
}

// The mask "***" holds a key of stars: cutting the key out must move on past each mask.
TEST(FirebaseStartUp, AKeyFoundInItsOwnMaskIsCutOutOnce) {
    BackendSceneSetup setup;
    setup.settings = FakeSettings();
    // With "*" as the key, the mask itself contains the key three times. A search that resumed
    // inside the mask would keep finding it.
    setup.settings.apiKey.assign(1, '*');  // a one-character key
    BackendScene scene(std::move(setup));
    // The first frame gets the sign-up sent, which gives the failure below a call to answer.
    scene.Frame();
    scene.fakeRest().Fail(400, "bad key *");
    scene.Frame();
    // One star goes in and exactly three come out; the rest of the message stays as it was.
    EXPECT_TRUE(scene.Logged(LogLevel::Plain, "Sign-up failed: status 400, bad key ***"))
        << scene.LogText();
}

TEST(FirebaseStartUp, ARequestAnsweredAfterTheSceneIsGoneDoesNothing) {
    auto scene = StartFakeScene({});
    AnswerSignUp(*scene);
    // The frame after this completes the destruction, which also clears the static instance
    // checked below.
    scene->engine().root().FindChild("Managers")->Destroy();
    scene->Frame();
    EXPECT_EQ(FirebaseManager::instance, nullptr);
    FakeRest& rest = scene->fakeRest();
    // The two downloads set off by the sign-up are still waiting. Answering them must not reach
    // the destroyed client, so no download message may appear.
    while (rest.Pending() > 0) {
        rest.Succeed(QuestionDocument("late"));
    }
    EXPECT_FALSE(scene->Logged(LogLevel::Plain, "Question Data Downloaded"));
}

}  // namespace
}  // namespace topten::test
