// The language switch: the first run's pick from the device language, the language pop-up and
// its rows, each screen's refresh, and what a pick stores, saves and sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenScene.h"
#include "backend/FirebaseManager.h"
#include "data/GameDataManager.h"
#include "gameplay/KeyboardLayouts.h"
#include "platform/Rest.h"
#include "screens/GamePlayScreen.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Starts the game on different device languages, makes picks in the language pop-up, and checks
// the stored index, the texts, the tick and the requests sent. The device language is set before
// Start, since the first run's pick is made there, and later starts of the same scene see the
// preferences left by earlier ones. Rest gives access to the engine's fake request service: Sent
// counts in its history, and AnswerSignUp completes the sign-up that the question request waits
// for. TickShown tells which language row is marked as chosen.
FakeRest& Rest(ScreenScene& scene) {
    return static_cast<FakeRest&>(scene.engine().rest());
}

// Counts over the scene's whole history, not since the last step. The method must match exactly
// and the URL only has to contain urlPart, so an empty urlPart counts every request of that
// method.
std::size_t Sent(ScreenScene& scene, const std::string& method, const std::string& urlPart) {
    const auto& history = Rest(scene).History();
    return static_cast<std::size_t>(
        std::count_if(history.begin(), history.end(), [&](const RestRequest& request) {
            return request.method == method && request.url.find(urlPart) != std::string::npos;
        }));
}

int TickShown(ScreenScene& scene) {
    // -1 stands for no tick at all, so a test that expects 0 proves that the English row is really
    // marked.
    int shown = -1;
    for (int i = 0; i < 12; ++i) {
        if (scene.Find("ticks[" + std::to_string(i) + "]").activeSelf()) {
            // A second tick fails the test but does not end the loop. With ticks at 0 and 3 the
            // failure is reported at 3, and 3 is returned.
            EXPECT_EQ(shown, -1) << "a second tick at " << i;
            shown = i;
        }
    }
    return shown;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The short run after the
// answer gives the game time to send what follows the sign-up.
void AnswerSignUp(ScreenScene& scene) {
    ASSERT_TRUE(Rest(scene).Succeed(
        R"({"idToken":"token-1","refreshToken":"refresh-1","localId":"player-1"})"));
    scene.Run(0.1);
}

TEST(LanguageSwitchTest, AFreshInstallationOnAGermanDevicePlaysInGerman) {
    ScreenScene scene("lang-german");
    scene.systemLanguage = "German";
    scene.Start();
    Preferences& prefs = scene.engine().prefs();
    // 3 is the German row. The fallback of -1 tells a missing key from a stored index.
    EXPECT_EQ(prefs.GetInt("CurrentLanguageIndex", -1), 3);
    // 10 marks the first run as done. A flag of 1 does not, as a later test shows.
    EXPECT_EQ(prefs.GetInt("isFirstRunForLang", -1), 10);
    EXPECT_EQ(TickShown(scene), 3);
    EXPECT_EQ(scene.Find("HomeScreen/playBtn/playText").text->text, "Spielen");
    EXPECT_EQ(scene.Find("SettingScreen/settingsTitleText").text->text, "Einstellungen");
    EXPECT_EQ(scene.Find("SettingScreen/languagesText").text->text, " Sprache");
    EXPECT_EQ(scene.Find("languageBtn/captionText").text->text, "Deutsch");
    EXPECT_EQ(scene.Find("languageBtn/langBtnFlag").flag->country, Flag::Country::Germany);
    EXPECT_EQ(scene.Find("HomeScreen/title1Text").text->font, "NotoSansDisplay-Bold");
    // The sign-in that follows asks for the German questions.
    AnswerSignUp(scene);
    EXPECT_EQ(Sent(scene, "GET", "GermanLanguageData"), 1u);
    // No English request at all: the pick has to be in force before the first questions are asked
    // for.
    EXPECT_EQ(Sent(scene, "GET", "EnglishLanguageData"), 0u);
}

TEST(LanguageSwitchTest, DevicesTheGameHasNoPickForStayInEnglishForGood) {
    // Polish has a row of its own in the pop-up, index 8, and still is no first-run pick. A
    // language that can be chosen by hand is not necessarily chosen from the device.
    for (const char* device : {"Danish", "Polish", "Turkish", "Japanese"}) {
        ScreenScene scene(std::string("lang-") + device);
        scene.systemLanguage = device;
        scene.Start();
        Preferences& prefs = scene.engine().prefs();
        // HasKey is asked because a stored 0 and a missing key both end in English, and only the
        // missing key is right here.
        EXPECT_FALSE(prefs.HasKey("CurrentLanguageIndex")) << device << ": nothing stored";
        EXPECT_EQ(prefs.GetInt("isFirstRunForLang", -1), 10) << device;
        EXPECT_EQ(TickShown(scene), 0) << device;
        EXPECT_EQ(Sent(scene, "PUT", ""), 0u) << device << ": nothing uploaded";
        EXPECT_EQ(scene.Find("HomeScreen/playBtn/playText").text->text, "Play") << device;

        // French would be picked as index 2 on a first run, so an index still at 0 shows that the
        // second start made no new pick.
        scene.systemLanguage = "French";  // the device changes later: the game stays
        scene.Start();
        EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 0) << device;
    }
}

TEST(LanguageSwitchTest, AFirstRunFlagOfOneCountsAsNotRunAndReplacesTheChoice) {
    ScreenScene scene("lang-flag-one");
    // This start uses up the real first run. The index and the flag are then overwritten by hand
    // to set up the state under test.
    scene.Start();
    scene.engine().prefs().SetInt("CurrentLanguageIndex", 5);
    scene.engine().prefs().SetInt("isFirstRunForLang", 1);
    scene.systemLanguage = "French";
    scene.Start();
    // 2 is French. The 5 stored above has to be replaced, not kept.
    EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 2);
    EXPECT_EQ(scene.engine().prefs().GetInt("isFirstRunForLang", -1), 10);
    EXPECT_EQ(scene.Find("HomeScreen/playBtn/playText").text->text, "Jouer");
}

TEST(LanguageSwitchTest, ThePopUpOpensFromTheLanguageButtonPicksAndClosesTwoWays) {
    ScreenScene scene("lang-popup");
    scene.Start();
    scene.ToHome();
    ASSERT_TRUE(scene.Tap("settingBtn"));
    ASSERT_TRUE(scene.Tap("languageBtn"));
    View& popUp = scene.Find("LanguageSwitchPopUp");
    ASSERT_TRUE(popUp.activeInHierarchy());
    EXPECT_FALSE(scene.Tappable("backBtn")) << "modal";
    const std::vector<View*>& rows = FirebaseManager::instance->langBtnList;
    ASSERT_EQ(rows.size(), 12u) << "the rows the language list can hide";
    // Compared by address: entry 7 has to be the very view of row 7, so the list follows the order
    // of the language indices.
    EXPECT_EQ(rows[7], &scene.Find("option[7]"));
    EXPECT_EQ(scene.Find("languageNameTxt[4]").text->text, "Русский");

    // Counts requests of every kind, so that picking the active language is shown to send nothing.
    const std::size_t sentBefore = Rest(scene).History().size();
    ASSERT_TRUE(scene.Tap("option[0]"));  // the active language: nothing happens
    EXPECT_EQ(Rest(scene).History().size(), sentBefore);
    EXPECT_FALSE(scene.engine().prefs().HasKey("CurrentLanguageIndex"));

    ASSERT_TRUE(scene.Tap("option[8]"));
    EXPECT_TRUE(popUp.activeInHierarchy()) << "a pick leaves the pop-up open";
    EXPECT_EQ(TickShown(scene), 8);
    EXPECT_EQ(GameDataManager::GetCurrentLangageIndex(), 8);
    EXPECT_EQ(scene.Find("languagePopUpTitleText").text->text, "Języki");
    EXPECT_EQ(scene.Find("languageBtn/captionText").text->text, "Polski");
    // Sent counts from the start of the scene, so exactly one PUT also means that neither the
    // start nor the pick of the active language uploaded anything.
    EXPECT_EQ(Sent(scene, "PUT", ""), 1u) << "the record is uploaded";
    EXPECT_EQ(Sent(scene, "GET", "PolishLanguageData"), 1u) << "the Polish questions asked for";

    // Two layers are open, the pop-up over the settings, and one back press may close only the
    // upper one.
    scene.PressBack();
    EXPECT_FALSE(popUp.activeInHierarchy()) << "back closes the pop-up first";
    EXPECT_TRUE(ScreenManager::instance->IsSettingOn());
    ASSERT_TRUE(scene.Tap("languageBtn"));
    ASSERT_TRUE(scene.Tap("closeLanguagePopUpBtn"));
    EXPECT_FALSE(popUp.activeInHierarchy());
    EXPECT_TRUE(ScreenManager::instance->IsSettingOn());
}

TEST(LanguageSwitchTest, AStoredIndexOutsideTheTwelveShowsEnglishsRowAndKeepsTheValue) {
    ScreenScene scene("lang-twelve");
    scene.Start();
    // The twelve rows have the indices 0 to 11, so 12 is the first value past the end.
    scene.engine().prefs().SetInt("CurrentLanguageIndex", 12);
    scene.Start();
    EXPECT_EQ(TickShown(scene), 0);
    EXPECT_EQ(scene.Find("languageBtn/captionText").text->text, "English");
    EXPECT_EQ(scene.Find("languageBtn/langBtnFlag").flag->country, Flag::Country::UnitedKingdom);
    // English is only what is shown for the unknown index. The stored value must not be
    // overwritten by a start.
    EXPECT_EQ(scene.engine().prefs().GetInt("CurrentLanguageIndex", -1), 12);
    EXPECT_EQ(scene.Find("HomeScreen/playBtn/playText").text->text, "Play") << "fall-back texts";
    // English is not the active pick, so choosing it stores 0.
    scene.ToHome();
    ASSERT_TRUE(scene.Tap("settingBtn"));
    ASSERT_TRUE(scene.Tap("languageBtn"));
    ASSERT_TRUE(scene.Tap("option[0]"));
    EXPECT_EQ(scene.engine().prefs().GetInt("CurrentLanguageIndex", -1), 0);
}

TEST(LanguageSwitchTest, TheLevelListHeadingCountsGamesFromOneInTheNewLanguage) {
    ScreenScene scene("lang-heading");
    scene.Start();
    scene.ToHome();
    // The index counts from zero and the heading from one, so 2 has to read "Spiel 3". The level
    // list is not open here, so its heading is refreshed out of sight.
    GameDataManager::GameIndex = 2;
    ASSERT_TRUE(scene.Tap("settingBtn"));
    ASSERT_TRUE(scene.Tap("languageBtn"));
    ASSERT_TRUE(scene.Tap("option[3]"));
    EXPECT_EQ(scene.Find("LevelSelectionScreen/gameNumberText").text->text, "Spiel 3");
}

TEST(LanguageSwitchTest, ASwitchDuringPlayChangesTheTextsButNotTheQuestionShown) {
    ScreenScene scene("lang-gameplay");
    scene.Start();
    scene.ToHome();
    // The questions have to be there before gameplay is shown, which sets up its question from
    // them.
    scene.Load(NumberedQuestions(1, 1), 0, 0, 0);
    ScreenManager::instance->ShowGamePlayScreen();
    scene.Run(0.5);
    ASSERT_TRUE(scene.Tap("closeBtn"));  // the first how-to-play
    const std::string question = scene.Find("GamePlayScreen/questionText").text->text;
    // Without this guard the comparison after the switch would also hold for two empty texts.
    ASSERT_FALSE(question.empty());
    EXPECT_EQ(scene.Find("GamePlayScreen/gameTitleText").text->text, "TOP 10");
    GamePlayScreen& screen = *GamePlayScreen::instance;
    EXPECT_EQ(screen.ShownKeyboard(), screen.keyboardList[KeyboardForLanguage(0)]);
    // Called directly because the top bar shows no settings button during play.
    ScreenManager::instance->ShowSettingScreen();
    scene.Run(0.1);
    ASSERT_TRUE(scene.Tap("languageBtn"));
    ASSERT_TRUE(scene.Tap("option[4]"));
    EXPECT_EQ(scene.Find("GamePlayScreen/gameTitleText").text->text, "Топ 10");
    EXPECT_EQ(screen.ShownKeyboard(), screen.keyboardList[KeyboardForLanguage(4)]);
    // Backs up the check above: if both languages shared a keyboard, it would pass without any
    // change.
    EXPECT_NE(KeyboardForLanguage(4), KeyboardForLanguage(0));
    EXPECT_EQ(scene.Find("GamePlayScreen/questionText").text->text, question)
        << "the question stays until the next set-up";
    EXPECT_EQ(scene.Find("SettingScreen/musicText").text->text, "Музыка");
}

}  // namespace
}  // namespace topten
