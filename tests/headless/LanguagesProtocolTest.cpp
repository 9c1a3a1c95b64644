// The twelve languages through the protocol against a seeded topten-server: each is picked in
// the settings' language pop-up, its question data arrives, and one answer of its first level
// is typed on its own on-screen keyboard and opens its row.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

// In language-index order, as the content files are named.
const char* const kLanguageFiles[] = {"English", "Danish",     "French",  "German",
                                      "Russian", "Spanish",    "Swedish", "Turkey",
                                      "Polish",  "Portuguese", "Italian", "Dutch"};

Json FirstLevelAnswers(const std::string& language) {
    std::ifstream file(std::string(TOPTEN_CONTENT_DIR) + "/questions/" + language + ".json");
    const Json document = Json::parse(file, nullptr, false);
    return document["GamePacks"][0]["Packs"][0]["Levels"][0]["Answers"];
}

void Ok(HeadlessProcess& game, const std::string& command) {
    const Json answer = game.Send(command);
    ASSERT_EQ(answer["ok"], true) << command << ": " << answer.dump();
}

TEST(LanguagesProtocolTest, EachLanguagePickedInThePopUpPlaysAnAnswerOnItsKeyboard) {
    ScratchDir dir;
    server::test::ServerProcess server(dir.Path() / "server", {"--seed", TOPTEN_CONTENT_DIR});
    ASSERT_TRUE(server.Started());
    std::string identity = server.Url();
    identity.pop_back();  // the identity host has no trailing "/"
    HeadlessProcess game({"--data-dir", (dir.Path() / "data").string(), "--database", server.Url(),
                          "--identity", identity, "--clock", "2024-05-01T10:00:00"},
                         dir.Path() / "stderr");
    Ok(game, "settle 30");
    Ok(game, "wait 4");  // the splash hands over to the home screen
    for (int index = 0; index < 12; ++index) {
        const std::string language = kLanguageFiles[index];
        SCOPED_TRACE(language);
        if (index > 0) {
            const std::vector<std::string> pick = {"tap settingBtn", "tap languageBtn",
                                                   "tap option[" + std::to_string(index) + "]",
                                                   "tap closeLanguagePopUpBtn", "back"};
            for (const std::string& command : pick) {
                Ok(game, command);
            }
        }
        Ok(game, "settle 30");
        for (const char* command : {"tap playBtn", "wait 1", "tap packGroups[0]/packBtn[0]",
                                    "wait 1", "tap levelRows[0]", "wait 1"}) {
            Ok(game, command);
        }
        if (game.Send("view HowToPlayHelpPopUp")["view"]["shown"] == true) {
            Ok(game, "tap closeBtn");
        }
        const Json answers = FirstLevelAnswers(language);
        Json state = game.State();
        EXPECT_EQ(state["languageIndex"], index);
        ASSERT_EQ(state["currentAnswers"], answers) << "that language's question data";
        Ok(game, "type " + answers[1].get<std::string>());
        Ok(game, "tap submitBtn");
        Ok(game, "wait 1");
        state = game.State();
        EXPECT_EQ(state["revealed"][1], true);
        for (const char* command : {"back", "wait 0.6", "back", "wait 0.6", "back", "wait 1"}) {
            Ok(game, command);
        }
        EXPECT_EQ(game.State()["screen"], 0) << "home again";
    }
    EXPECT_EQ(game.Send("quit")["ok"], true);
}

}  // namespace
}  // namespace topten::headless::test
