// Sounds through the protocol: `state.music` follows the screen and the music switch, and `log`
// lists every effect played as "sound: NAME".
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

// Runs the game as a separate process on a seeded question document and compares its answers with
// the expected sounds and music. A test calls Start, sends commands, then reads what was heard
// through Sounds. Each `log` request also uses up the lines it returns, so the point at which
// Sounds is called decides which commands its list covers.
class SoundProtocolTest : public testing::Test {
  protected:
    void SetUp() override { SeedQuestionDocument(dir_.Path() / "data"); }

    HeadlessProcess Start() {
        std::vector<std::string> options = OfflineOptions(dir_.Path() / "data");
        options.insert(options.end(), {"--start-level", "0,0,0"});
        return HeadlessProcess(options, dir_.Path() / "stderr");
    }

    // The "sound: ..." lines of the log since the last `log`.
    static std::vector<std::string> Sounds(HeadlessProcess& game) {
        std::vector<std::string> sounds;
        const Json answer = game.Send("log");
        for (const Json& line : answer["lines"]) {
            const std::string text = line["text"];
            if (text.starts_with("sound: ")) {
                EXPECT_EQ(line["level"], "plain");
                sounds.push_back(text);
            }
        }
        return sounds;
    }

    // The game is a local of the test body, so its process object is gone before this directory
    // is.
    ScratchDir dir_;
};

TEST_F(SoundProtocolTest, EffectsAreLoggedAndTheMusicFollowsTheScreen) {
    HeadlessProcess game = Start();
    ASSERT_EQ(game.Send("frames 1")["ok"], true);
    EXPECT_EQ(game.State()["music"], Json::parse(R"({"clip": "gamePlayMusic", "muted": false})"));
    // Without this read, the exact list compared below would also hold any sounds from the start.
    Sounds(game);  // what the start logged

    ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    ASSERT_EQ(game.Send("key q")["ok"], true);
    ASSERT_EQ(game.Send("tap submitBtn")["ok"], true);
    // The order matters: closeBtn clicks, the q key types, then submitBtn clicks before its answer
    // is judged wrong.
    EXPECT_EQ(Sounds(game), (std::vector<std::string>{"sound: btnClick", "sound: keyboardTypeSound",
                                                      "sound: btnClick", "sound: wrongAnswer"}));
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(SoundProtocolTest, BothSwitchesOffMeanSilenceAndAMutedSource) {
    // A stored 1 means switched off here, and the file must be complete before Start launches the
    // process. The temporary stream closes at the end of this statement, which ensures that.
    std::ofstream(dir_.Path() / "data" / "prefs.json") << R"({"isSoundOn": 1, "isMusicOn": 1})";
    HeadlessProcess game = Start();
    ASSERT_EQ(game.Send("frames 2")["ok"], true);
    EXPECT_EQ(game.State()["music"], Json::parse(R"({"clip": null, "muted": true})"));
    ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
    ASSERT_EQ(game.Send("key q")["ok"], true);
    EXPECT_TRUE(Sounds(game).empty());
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace topten::headless::test
