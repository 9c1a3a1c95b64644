// Progress that follows the player, through a real server: installation A plays a level and saves
// its progress to an e-mail and password; a fresh installation B restores it (a wrong password
// first changes nothing), shows A's progress and coins, and goes on uploading to the same record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessProcess.h"
#include "ServerHarness.h"

namespace topten::headless::test {
namespace {

constexpr const char* kEmail = "player@example.com";
constexpr const char* kPassword = "follow-me-42";

class AccountProtocolTest : public testing::Test {
  protected:
    ScratchDir dir;
    server::test::ServerProcess server{dir.Path() / "server", {"--seed", TOPTEN_CONTENT_DIR}};

    std::unique_ptr<HeadlessProcess> Start(const std::string& name,
                                           const std::string& startLevel = "") {
        std::string identity = server.Url();
        identity.pop_back();  // the identity host has no trailing "/"
        std::vector<std::string> options = {"--data-dir", (dir.Path() / name).string(),
                                            "--database", server.Url(),
                                            "--identity", identity,
                                            "--clock",    "2024-05-01T10:00:00"};
        if (!startLevel.empty()) {
            options.insert(options.end(), {"--start-level", startLevel});
        }
        auto game = std::make_unique<HeadlessProcess>(options, dir.Path() / (name + ".stderr"));
        EXPECT_EQ(game->Send("settle 30")["pending"], 0);
        return game;
    }

    // Types every answer of the level on screen.
    static void PlayLevel(HeadlessProcess& game) {
        if (game.Send("view HowToPlayHelpPopUp")["view"]["shown"] == true) {
            ASSERT_EQ(game.Send("tap closeBtn")["ok"], true);
        }
        const Json answers = game.State()["currentAnswers"];
        ASSERT_EQ(answers.size(), 10u);
        for (const Json& answer : answers) {
            ASSERT_EQ(game.Send("type " + answer.get<std::string>())["ok"], true) << answer;
            ASSERT_EQ(game.Send("tap submitBtn")["ok"], true) << answer;
        }
        ASSERT_EQ(game.Send("settle 30")["pending"], 0);
    }

    // The record without the empty letter lists, which the database does not keep.
    static Json Normalised(Json user) {
        for (Json& entry : user["userLanguageUnlockDatas"]) {
            if (entry.contains("UnlockedLettersIndexList") &&
                entry["UnlockedLettersIndexList"].empty()) {
                entry.erase("UnlockedLettersIndexList");
            }
        }
        return user;
    }

    static Json Frontier(const Json& state) {
        const Json& entry = state["user"]["userLanguageUnlockDatas"][0];
        return {entry["currentGamePackIndex"], entry["currentPackIndex"],
                entry["currentLevelIndex"]};
    }

    // The record as the server keeps it, read as the account.
    Json SavedRecord() {
        server::test::Api api(server.Url());
        const auto signedIn = api.Send(
            "POST", std::string("/v1/accounts:signInWithPassword?key=") + server::test::kApiKey,
            Json{{"email", kEmail}, {"password", kPassword}, {"returnSecureToken", true}}.dump());
        const auto token = signedIn.json.value("idToken", "");
        const auto uid = signedIn.json.value("localId", "");
        const auto node = api.Get(server::test::At("UserAccounts/" + uid, token)).json;
        std::string key = node.value("emailId", "");
        for (auto& c : key) {
            c = c == '.' ? ',' : c;
        }
        Json record = api.Get(server::test::At("UserData/Android_" + key, token)).json;
        // The uploads name the identity that owns the record: the account's.
        EXPECT_EQ(record.value("ownerUid", ""), uid);
        record.erase("ownerUid");
        return record;
    }

    static std::string FileText(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AccountProtocolTest, ProgressSavedOnOneInstallationIsRestoredOnAnother) {
    ASSERT_TRUE(server.Started());
    Json saved;
    {
        {
            auto first = Start("a", "0,0,0");
            PlayLevel(*first);
            EXPECT_EQ(first->Send("quit")["ok"], true);
        }
        // On the next level, a hint opens letters of the frontier and costs coins.
        auto a = Start("a", "0,0,1");
        if (a->Send("view HowToPlayHelpPopUp")["view"]["shown"] == true) {
            ASSERT_EQ(a->Send("tap closeBtn")["ok"], true);
        }
        ASSERT_EQ(a->Send("tap power1Btn")["ok"], true);
        ASSERT_EQ(a->Send("settle 30")["pending"], 0);
        EXPECT_EQ(a->Send("account")["account"], nullptr);
        const Json linked = a->Send(std::string("account link ") + kEmail + " " + kPassword);
        ASSERT_EQ(linked["ok"], true) << linked.dump();
        EXPECT_EQ(linked["account"], "p***@example.com");
        ASSERT_EQ(a->Send("settle 30")["pending"], 0);
        saved = a->State();
        EXPECT_EQ(saved["account"], "p***@example.com");
        EXPECT_EQ(Frontier(saved), Json({0, 0, 1})) << "the level was completed";
        EXPECT_FALSE(
            saved["user"]["userLanguageUnlockDatas"][0]["UnlockedLettersIndexList"].empty());
        EXPECT_NE(saved["coins"], 20);
        EXPECT_EQ(a->Send("account link other@example.com short")["ok"], false);
        EXPECT_EQ(a->Send("log").dump().find(kPassword), std::string::npos);
        EXPECT_EQ(a->Send("quit")["ok"], true);
        EXPECT_EQ(a->Finish(), 0);
    }
    EXPECT_EQ(SavedRecord(), Normalised(saved["user"]));

    {
        auto b = Start("b");
        const Json fresh = b->State();
        const Json wrong = b->Send(std::string("account restore ") + kEmail + " wrong-password");
        EXPECT_EQ(wrong["ok"], false);
        EXPECT_EQ(wrong["error"], "wrong e-mail or password") << wrong.dump();
        const Json unchanged = b->State();
        EXPECT_EQ(unchanged["user"], fresh["user"]);
        EXPECT_EQ(unchanged["coins"], fresh["coins"]);
        EXPECT_EQ(unchanged["account"], nullptr);

        const Json restored = b->Send(std::string("account restore ") + kEmail + " " + kPassword);
        ASSERT_EQ(restored["ok"], true) << restored.dump();
        const Json state = b->State();
        EXPECT_EQ(state["user"], saved["user"]);
        EXPECT_EQ(state["coins"], saved["coins"]);
        EXPECT_EQ(state["account"], "p***@example.com");
        EXPECT_EQ(b->Send("log").dump().find(kPassword), std::string::npos);
        EXPECT_EQ(b->Send("quit")["ok"], true);
        EXPECT_EQ(b->Finish(), 0);
    }
    EXPECT_EQ(FileText(dir.Path() / "b.stderr").find(kPassword), std::string::npos);
    EXPECT_EQ(FileText(dir.Path() / "a.stderr").find(kPassword), std::string::npos);

    // B starts again as the account and plays the next level: its upload lands in the record.
    const Json next = Frontier(saved);
    auto b =
        Start("b", std::to_string(next[0].get<int>()) + "," + std::to_string(next[1].get<int>()) +
                       "," + std::to_string(next[2].get<int>()));
    EXPECT_EQ(b->State()["account"], "p***@example.com");
    PlayLevel(*b);
    const Json after = b->State();
    EXPECT_NE(Frontier(after), next);
    EXPECT_EQ(SavedRecord(), Normalised(after["user"]));

    // Signing out keeps the progress on the device under a new anonymous identity.
    const Json out = b->Send("account signout");
    ASSERT_EQ(out["ok"], true) << out.dump();
    ASSERT_EQ(b->Send("settle 30")["pending"], 0);
    const Json signedOut = b->State();
    EXPECT_EQ(signedOut["account"], nullptr);
    EXPECT_EQ(Frontier(signedOut), Frontier(after));
    EXPECT_NE(signedOut["user"]["emailId"], after["user"]["emailId"]);
    EXPECT_EQ(SavedRecord(), Normalised(after["user"])) << "the account's record stays as it was";
}

// Types text into the focused field of the settings, one key at a time, as a keyboard would.
void TypeIntoField(HeadlessProcess& game, const std::string& text) {
    for (const char c : text) {
        ASSERT_EQ(game.Send(std::string("key ") + c)["ok"], true) << c;
    }
}

// A restore in the settings signs in first: a wrong password is said on the form, which stays
// for another try, and nothing is asked or changed; only once signed in, and only over progress
// of this device's own, does it ask which progress to keep.
TEST_F(AccountProtocolTest, RestoringInTheSettingsSignsInFirstThenKeepsTheOneChosen) {
    ASSERT_TRUE(server.Started());
    {
        auto saver = Start("saver");
        ASSERT_EQ(saver->Send(std::string("account link ") + kEmail + " " + kPassword)["ok"], true);
        ASSERT_EQ(saver->Send("settle 30")["pending"], 0);
    }
    const Json savedBefore = SavedRecord();
    const struct {
        const char* name;
        const char* answer;  // the keep-which question's, or none: nothing is asked
    } cases[] = {
        {"no progress of its own", nullptr},
        {"the saved", "keepSavedBtn"},
        {"this device's", "keepDeviceBtn"},  // last: it replaces the saved record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.answer ? c.answer : "fresh";
        if (c.answer) {
            auto first = Start(name, "0,0,0");
            PlayLevel(*first);
        }
        auto game = Start(name);
        const Json own = game->State();
        ASSERT_EQ(Frontier(own) != Json({0, 0, 0}), c.answer != nullptr);
        game->Send("wait 4");  // the splash screen
        ASSERT_EQ(game->Send("tap settingBtn")["ok"], true);
        game->Send("wait 1");
        ASSERT_EQ(game->Send("tap restoreProgressBtn")["ok"], true);
        TypeIntoField(*game, kEmail);
        ASSERT_EQ(game->Send("tap accountPasswordField")["ok"], true);
        EXPECT_EQ(game->Send("view accountRepeatField")["view"]["shown"], false);

        TypeIntoField(*game, "wrong-password");
        ASSERT_EQ(game->Send("tap accountConfirmBtn")["ok"], true);
        EXPECT_EQ(game->Send("view KeepProgressPopUp")["view"]["shown"], false)
            << "nothing is asked before the sign-in";
        ASSERT_EQ(game->Send("settle 30")["pending"], 0);
        game->Send("frames 2");
        EXPECT_EQ(game->Send("view KeepProgressPopUp")["view"]["shown"], false);
        EXPECT_EQ(game->Send("view AccountPopUp")["view"]["shown"], true);
        EXPECT_EQ(game->Send("view accountMessageText")["view"]["text"],
                  "Wrong e-mail or password");
        const Json refused = game->State();
        EXPECT_EQ(refused["user"], own["user"]);
        EXPECT_EQ(refused["coins"], own["coins"]);
        EXPECT_EQ(refused["account"], nullptr);

        for (std::size_t i = 0; i < std::string("wrong-password").size(); ++i) {
            ASSERT_EQ(game->Send("key Backspace")["ok"], true);
        }
        TypeIntoField(*game, kPassword);
        ASSERT_EQ(game->Send("tap accountConfirmBtn")["ok"], true);
        ASSERT_EQ(game->Send("settle 30")["pending"], 0);
        game->Send("frames 2");
        EXPECT_EQ(game->Send("view KeepProgressPopUp")["view"]["shown"], c.answer != nullptr);
        if (c.answer) {
            const Json asked = game->State();
            EXPECT_EQ(asked["user"], own["user"]) << "nothing changes while the question waits";
            EXPECT_EQ(asked["account"], nullptr);
            ASSERT_EQ(game->Send(std::string("tap ") + c.answer)["ok"], true);
            ASSERT_EQ(game->Send("settle 30")["pending"], 0);
        }
        game->Send("wait 1");
        const Json after = game->State();
        EXPECT_EQ(after["account"], "p***@example.com");
        EXPECT_EQ(game->Send("view AccountPopUp")["view"]["shown"], false);
        EXPECT_EQ(game->Send("view saveProgressText")["view"]["text"], "p***@example.com");
        EXPECT_EQ(game->Send("view restoreProgressText")["view"]["text"], "Sign out");
        if (c.answer && std::string(c.answer) == "keepDeviceBtn") {
            EXPECT_EQ(Frontier(after), Frontier(own));
            EXPECT_EQ(SavedRecord(), Normalised(after["user"])) << "this device's record is saved";
        } else {
            EXPECT_EQ(Frontier(after), Json({0, 0, 0}));
            EXPECT_EQ(after["user"]["emailId"], savedBefore["emailId"]);
            EXPECT_EQ(SavedRecord(), savedBefore);
        }
    }
}

}  // namespace
}  // namespace topten::headless::test
