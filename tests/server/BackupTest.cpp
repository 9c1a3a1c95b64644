// The server's own backup: taken while writes keep landing, it finishes, holds no half-written
// record, is readable by its owner only, and restores with its signing secret so that tokens
// handed out before still serve.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "support/ChildProcess.h"

namespace topten::server::test {
namespace {

constexpr int kWriters = 4;

int BackUp(const std::filesystem::path& data, const std::filesystem::path& file) {
    topten::test::ChildProcess backup(
        {.arguments = {TOPTEN_SERVER_BINARY, "--data", data.string(), "--backup", file.string()}});
    return backup.Wait(std::chrono::seconds(60));
}

std::filesystem::perms Mode(const std::filesystem::path& file) {
    return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
}

TEST(BackupTest, ABackupUnderAWriteStormIsConsistentOwnerOnlyAndRestoresWithItsSecret) {
    TempDirectory dir;
    const auto data = dir.Path() / "data";
    const auto file = dir.Path() / "backup.sqlite3";
    std::string token;
    std::atomic<bool> stop = false;
    std::atomic<long> writes = 0;
    {
        ServerProcess server(data);
        ASSERT_TRUE(server.Started());
        token = Api(server.Url()).SignUp();
        ASSERT_FALSE(token.empty());
        const auto linked = Api(server.Url())
                                .Send("POST", std::string("/v1/accounts:update?key=") + kApiKey,
                                      Json{{"idToken", token},
                                           {"email", "kept@example.com"},
                                           {"password", "kept password"}}
                                          .dump());
        ASSERT_EQ(linked.status, 200) << linked.body;
        // Each write replaces a record whose two members always agree.
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&, w] {
                Api api(server.Url());
                const std::string target = At("storm/" + std::to_string(w), server.AdminSecret());
                for (long i = 0; !stop; ++i) {
                    if (api.Put(target, Json{{"a", i}, {"b", i}, {"pad", std::string(200, 'x')}})
                            .status == 200) {
                        ++writes;
                    }
                }
            });
        }
        while (writes < 200) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const long before = writes;
        EXPECT_EQ(BackUp(data, file), 0);
        const long during = writes - before;
        stop = true;
        for (std::thread& writer : writers) {
            writer.join();
        }
        EXPECT_GT(during, 0) << "the writes went on while the backup ran";
        EXPECT_NE(BackUp(data, file), 0) << "an existing backup is never overwritten";
    }
    auto secretCopy = file;
    secretCopy += ".signing-secret";
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    EXPECT_EQ(Mode(file), ownerOnly);
    EXPECT_EQ(Mode(secretCopy), ownerOnly);
    auto accountsCopy = file;
    accountsCopy += ".accounts";
    EXPECT_EQ(Mode(accountsCopy), ownerOnly);

    const auto restored = dir.Path() / "restored";
    std::filesystem::create_directories(restored);
    std::filesystem::permissions(restored, std::filesystem::perms::owner_all);
    std::filesystem::copy_file(file, restored / "topten.sqlite3");
    std::filesystem::copy_file(secretCopy, restored / "signing-secret");
    std::filesystem::copy_file(accountsCopy, restored / "accounts.sqlite3");
    ServerProcess server(restored);
    ASSERT_TRUE(server.Started());
    Api api(server.Url());
    const Json storm = api.Get(At("storm", server.AdminSecret())).json;
    ASSERT_EQ(storm.size(), static_cast<std::size_t>(kWriters)) << storm.dump();
    for (const Json& record : storm) {
        EXPECT_EQ(record["a"], record["b"]) << record.dump();
    }
    EXPECT_EQ(api.Get(At("LanguageManager", token)).status, 200)
        << "a token of the backed-up server serves";
    EXPECT_EQ(api.Send("POST", std::string("/v1/accounts:signInWithPassword?key=") + kApiKey,
                       Json{{"email", "kept@example.com"}, {"password", "kept password"}}.dump())
                  .status,
              200)
        << "the accounts come back with the backup";
}

}  // namespace
}  // namespace topten::server::test
