// A server killed with SIGKILL in the middle of a storm of writes keeps, after a restart, every
// write it acknowledged, and no write half done.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ServerHarness.h"
#include "support/WaitUntil.h"

namespace topten::server::test {
namespace {

Json Item(int writer, int index) {
    return {{"writer", writer},
            {"index", index},
            {"list", {index, index + 1, index + 2}},
            {"text", "item " + std::to_string(index)}};
}

TEST(DurabilityTest, AcknowledgedWritesSurviveSigkill) {
    constexpr int kWriters = 8;
    constexpr int kMaxWrites = 5000;
    TempDirectory dir;
    auto server = std::make_unique<ServerProcess>(dir.Path());
    ASSERT_TRUE(server->Started());

    std::vector<std::string> tokens(kWriters);
    std::vector<int> acknowledged(kWriters, 0);  // items 0 .. n-1 were acknowledged
    std::atomic<int> totalAcknowledged{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            Api api(server->Url());
            tokens[static_cast<std::size_t>(w)] = api.SignUp();
            const auto& token = tokens[static_cast<std::size_t>(w)];
            const auto record = "UserData/Android_writer" + std::to_string(w);
            // The record names its owner before the items go into it.
            if (api.Put(At(record, token), OwnedBy(Json::object(), token)).status != 200) {
                return;
            }
            const auto node = record + "/items/";
            for (int i = 0; i < kMaxWrites; ++i) {
                const auto target =
                    At(node + std::to_string(i), tokens[static_cast<std::size_t>(w)]);
                if (api.Put(target, Item(w, i)).status != 200) {
                    return;
                }
                acknowledged[static_cast<std::size_t>(w)] = i + 1;
                ++totalAcknowledged;
            }
        });
    }
    // Kill in the thick of it: once a good number of writes has been acknowledged.
    topten::test::WaitUntil([&] { return totalAcknowledged >= 400; }, std::chrono::seconds(30),
                            std::chrono::milliseconds(5));
    server->Kill();
    for (auto& writer : writers) {
        writer.join();
    }
    ASSERT_GE(totalAcknowledged, 400);

    server = std::make_unique<ServerProcess>(dir.Path());
    ASSERT_TRUE(server->Started());
    Api api(server->Url());
    for (int w = 0; w < kWriters; ++w) {
        SCOPED_TRACE("writer " + std::to_string(w));
        const auto items = api.Get(At("UserData/Android_writer" + std::to_string(w) + "/items",
                                      tokens[static_cast<std::size_t>(w)]));
        ASSERT_EQ(items.status, 200);
        const int kept = items.json.is_null() ? 0 : static_cast<int>(items.json.size());
        // Everything acknowledged is there; at most the one write in flight came on top.
        ASSERT_GE(kept, acknowledged[static_cast<std::size_t>(w)]);
        ASSERT_LE(kept, acknowledged[static_cast<std::size_t>(w)] + 1);
        for (int i = 0; i < kept; ++i) {
            ASSERT_EQ(items.json[static_cast<std::size_t>(i)], Item(w, i)) << i;
        }
    }
}

}  // namespace
}  // namespace topten::server::test
