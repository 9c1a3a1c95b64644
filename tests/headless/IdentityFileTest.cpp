// An identity file the game's user may not read, on a real server: it stays where it is, as it
// is; the game signs up for this run only and plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "HeadlessProcess.h"
#include "ServerHarness.h"
#include "support/OtherUser.h"

namespace topten::headless::test {
namespace {

TEST(IdentityFileTest, AnIdentityTheGameMayNotReadStaysAndTheRunSignsUpInMemory) {
    if (!topten::test::OtherUser()) {
        GTEST_SKIP() << "cannot run the game as another user here";
    }
    ScratchDir dir;
    server::test::ServerProcess server(dir.Path() / "server", {"--seed", TOPTEN_CONTENT_DIR});
    ASSERT_TRUE(server.Started());
    std::string identityHost = server.Url();
    identityHost.pop_back();  // the identity host has no trailing "/"

    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    const std::string kept = R"({"localId":"earlier","refreshToken":"earlier-token"})";
    std::ofstream(data / "identity.json") << kept;
    topten::test::GiveToOtherUser(data);
    ASSERT_EQ(::chmod((data / "identity.json").c_str(), 0200), 0);

    HeadlessProcess game({"--data-dir", data.string(), "--database", server.Url(), "--identity",
                          identityHost, "--clock", "2024-05-01T10:00:00"},
                         dir.Path() / "stderr", true);
    ASSERT_EQ(game.Send("settle 30")["pending"], 0);
    EXPECT_EQ(game.State()["questionsLoaded"], true) << "the run signed up";
    const Json log = game.Send("log");
    int told = 0;
    for (const Json& line : log["lines"]) {
        told += line["text"].get<std::string>().starts_with(
                    "identity.json cannot be read: Permission denied; it stays where it is")
                    ? 1
                    : 0;
    }
    EXPECT_EQ(told, 1) << log.dump();
    EXPECT_EQ(game.Send("quit")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);

    struct stat info {};
    ASSERT_EQ(::stat((data / "identity.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0200u) << "the file is not replaced";
    std::ifstream in(data / "identity.json");
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), kept);
}

}  // namespace
}  // namespace topten::headless::test
