// The protocol's own rules: one answer line per command, failures that change nothing and let
// the session go on, the commands still to come, the ways a process ends.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "HeadlessProcess.h"

namespace topten::headless::test {
namespace {

// Gives each test its own data directory and a newly started game on level 0,0,0, so clock, log
// and preferences begin afresh.
class ProtocolTest : public testing::Test {
  protected:
    void SetUp() override {
        // The question file has to exist before the process starts, since the game is offline and
        // has no other source for the level.
        SeedQuestionDocument(dir_.Path() / "data");
        std::vector<std::string> options = OfflineOptions(dir_.Path() / "data");
        options.insert(options.end(), {"--start-level", "0,0,0"});
        game_ = std::make_unique<HeadlessProcess>(options, dir_.Path() / "stderr");
    }

    // Declared before game_ so that it is destroyed after it: the process has ended by the time
    // its data directory goes.
    ScratchDir dir_;
    std::unique_ptr<HeadlessProcess> game_;
};

TEST_F(ProtocolTest, FailedCommandsChangeNothingAndTheSessionGoesOn) {
    ASSERT_EQ(game_->Send("wait 0.5")["ok"], true);
    const Json before = game_->State();
    struct Case {
        const char* command;
        const char* errorPart;
    };
    // The cases share one session, so each relies on the earlier ones having had no effect: a
    // command that closed the pop-up would stop "tap submitBtn" from being covered. Numbers are
    // checked for range as well as form ("wait 1e9"), and dates against the calendar (30
    // February).
    const Case cases[] = {
        {"", "empty"},
        {"   ", "empty"},
        {"jump 3", "unknown command"},
        {"WAIT 1", "unknown command"},
        {"wait", "SECONDS"},
        {"wait soon", "SECONDS"},
        {"wait -1", "SECONDS"},
        {"wait 1e9", "SECONDS"},
        {"frames 1.5", "N"},
        {"settle nan", "SECONDS"},
        {"clock 2024-02-30T10:00:00", "YYYY"},
        {"net maybe", "on or off"},
        {"key Tabulator", "unknown key"},
        {"key ab", "unknown key"},
        {"state now", "unexpected argument"},
        {"view", "PATH"},
        {"view nothingHere", "no view"},
        {"tree GamePlayScreen/nothingHere", "no view"},
        {"view GamePlayScreen//submitBtn", "no view"},
        {"tap nothingHere", "no view"},
        {"tap nextBtn", "not shown"},  // the level complete overlay is hidden
        {"tap GamePlayScreen/questionText", "no interactable button"},
        {"tap submitBtn", "covered"},  // the how-to-play pop-up lies over it
        {"down submitBtn", "covered"},
        {"up submitBtn", "covered"},
        {"screenshot", "FILE"},
    };
    for (const Case& c : cases) {
        const Json answer = game_->Send(c.command);
        // Stops here on a missing or non-JSON answer, which would otherwise throw at the key
        // lookup below.
        ASSERT_TRUE(answer.is_object()) << c.command;
        EXPECT_EQ(answer["ok"], false) << c.command;
        // The "" default turns an answer without an error text into a failed search rather than an
        // exception.
        EXPECT_NE(answer.value("error", "").find(c.errorPart), std::string::npos)
            << c.command << " -> " << answer.dump();
    }
    // Comparing the whole state works because game time moves only with commands; a refused "wait"
    // that still ran some frames could show up here.
    EXPECT_EQ(game_->State(), before);
    EXPECT_EQ(game_->Send("frames 3")["ok"], true);
}

TEST_F(ProtocolTest, AnswersCarryTheirMembers) {
    // As the first command of the session it starts from time 0: 30 frames at 60 per second make
    // 0.5. The raw comparison also pins the spacing and the order of the members.
    EXPECT_EQ(game_->SendRaw("frames 30"), R"({"ok": true, "time": 0.5})");
    const Json wait = game_->Send("wait 0.25");
    // Time adds up over the session, 0.5 + 0.25 = 0.75; the tolerance absorbs floating-point
    // rounding.
    EXPECT_NEAR(wait["time"].get<double>(), 0.75, 1e-9);
    const Json settle = game_->Send("settle 5");
    EXPECT_EQ(settle["ok"], true);
    EXPECT_EQ(settle["pending"], 0);
    EXPECT_EQ(game_->Send("clock 2024-12-31T23:59:00")["ok"], true);
    EXPECT_EQ(game_->Send("net on")["ok"], true);

    const Json view = game_->Send("view submitBtn")["view"];
    EXPECT_EQ(view["name"], "submitBtn");
    EXPECT_EQ(view["active"], true);
    EXPECT_EQ(view["shown"], true);
    EXPECT_EQ(view["interactable"], true);
    EXPECT_EQ(view["scale"], Json({1, 1, 1}));
    EXPECT_EQ(view["alpha"], 1);
    EXPECT_EQ(view["children"], Json({"submitText"}));
    EXPECT_EQ(game_->Send("view submitBtn/submitText")["view"]["text"], "SUBMIT");
    // A hidden view is found; it only is not shown.
    const Json next = game_->Send("view nextBtn")["view"];
    // "active" is the button's own switch, while "shown" also depends on the views above it, here
    // the hidden level complete overlay.
    EXPECT_EQ(next["active"], true);
    EXPECT_EQ(next["shown"], false);

    const Json tree = game_->Send("tree")["tree"];
    EXPECT_EQ(tree["name"], "root");
    ASSERT_TRUE(tree["children"].is_array());
    EXPECT_TRUE(tree["children"][0]["children"].is_array());

    // The preference is already set while the pop-up is still open; nothing in this test closes
    // it.
    EXPECT_EQ(game_->Send("prefs")["prefs"]["isHelpDisplayed"], 1);
    const Json log = game_->Send("log");
    ASSERT_TRUE(log["lines"].is_array());
    // Must be an ASSERT: indexing element 0 of an empty const array below would be undefined
    // behaviour.
    ASSERT_FALSE(log["lines"].empty());
    EXPECT_TRUE(log["lines"][0]["level"] == "plain" || log["lines"][0]["level"] == "error");
    EXPECT_EQ(log["dropped"], 0);
    // Reading the log empties it, so this second call has to follow directly, before another
    // command can add lines.
    EXPECT_TRUE(game_->Send("log")["lines"].empty()) << "only lines since the last log";

    EXPECT_EQ(game_->SendRaw("quit"), R"({"ok": true})");
    EXPECT_EQ(game_->Finish(), 0);
}

TEST_F(ProtocolTest, EndOfInputEndsTheSessionLikeQuit) {
    EXPECT_EQ(game_->Send("frames 1")["ok"], true);
    // No "quit" was sent, so status 0 shows that the game ended by itself when its input closed; a
    // killed process would give -1.
    EXPECT_EQ(game_->Finish(), 0);
}

int ExitStatusOf(const std::string& arguments) {
    // The shell splits the arguments at spaces. Input comes from /dev/null, so a headless game
    // that wrongly accepted its options would meet end of input and exit instead of waiting for
    // commands.
    const int status = std::system(
        (std::string(TOPTEN_BINARY) + " " + arguments + " </dev/null >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Status 2 sets a refused option apart from a normal end (0). The cases cover values out of range,
// incomplete ones such as "0,0" for a three-part level, text in place of a number, unknown names
// and a settings file that does not exist.
TEST(StartTest, BadOptionsFail) {
    EXPECT_EQ(ExitStatusOf("--headless --fps 0"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --screen 100"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --start-level 0,0"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --density 0"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --density wide"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --no-such-option"), 2);
    EXPECT_EQ(ExitStatusOf("--headless --settings /nonexistent/game.json"), 2);
    EXPECT_EQ(ExitStatusOf("--no-such-option"), 2);  // the window's options are checked too
}

}  // namespace
}  // namespace topten::headless::test
