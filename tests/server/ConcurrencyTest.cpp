// Many clients at once: conditional rating increments lose no vote, and every acknowledged
// write reads back.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

// Starts a server and has 16 threads, each with its own client and signed-up player, write to it
// at the same time. In one test they all compete for a single rating node through ETags; in the
// other each keeps to its own record and reads back what it wrote. Results are gathered in atomic
// counters and checked by the main thread once all threads are joined.
constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/1/Ratings";
constexpr int kClients = 16;

class ConcurrencyTest : public testing::Test {
  protected:
    TempDirectory dir;
    ServerProcess server{dir.Path(), {"--seed", Fixture("seed").string()}};

    void SetUp() override { ASSERT_TRUE(server.Started()); }

    // Calls work once per thread with ids 0 to 15. The threads hold work by reference, which is
    // valid because all are joined before this returns; work itself has to cope with being called
    // from all of them at once.
    template <typename Work>
    void RunClients(Work work) {
        std::vector<std::thread> clients;
        for (int id = 0; id < kClients; ++id) {
            clients.emplace_back([this, id, &work] {
                Api api(server.Url());
                work(api, id);
            });
        }
        for (auto& client : clients) {
            client.join();
        }
    }
};

TEST_F(ConcurrencyTest, ConditionalVotesFromManyClientsAreAllCounted) {
    constexpr int kVotesEach = 8;
    // Ends the loop if the server never accepts a vote. A working server stays far below it: each
    // 412 means that another client's vote got in first, and the others cast only 15 * 8 = 120.
    constexpr int kMaxAttempts = 500;
    std::atomic<int> likes{0};
    std::atomic<int> dislikes{0};
    std::atomic<int> failures{0};
    RunClients([&](Api& api, int id) {
        const auto token = api.SignUp();
        for (int vote = 0; vote < kVotesEach; ++vote) {
            // Mixes both kinds so that both counters are contended: client 0 dislikes at votes 0,
            // 3 and 6 and likes at the other five.
            const bool like = (id + vote) % 3 != 0;
            auto current = api.Get(At(kRatings, token), {{"X-Firebase-ETag", "true"}});
            bool counted = false;
            for (int attempt = 0; attempt < kMaxAttempts && !counted; ++attempt) {
                auto next = current.json;
                next[like ? "positiveRating" : "negativeRating"] =
                    next[like ? "positiveRating" : "negativeRating"].get<int>() + 1;
                // if-match names the state that next was computed from. If another vote has been
                // stored since, the server answers 412 instead of overwriting it.
                const auto put =
                    api.Put(At(kRatings, token), next,
                            {{"X-Firebase-ETag", "true"}, {"if-match", current.Header("ETag")}});
                counted = put.status == 200;
                if (put.status == 412) {
                    // The 412 reply brings the current value and its ETag, so the next attempt
                    // starts from it without another read.
                    current = put;
                } else if (!counted) {
                    // Any other status can't be cured by a retry; the vote is then tallied under
                    // failures.
                    break;
                }
            }
            (counted ? (like ? likes : dislikes) : failures)++;
        }
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(likes + dislikes, kClients * kVotesEach);
    Api api(server.Url());
    EXPECT_EQ(api.Get(At(kRatings, server.AdminSecret())).json,
              Json({{"positiveRating", likes.load()}, {"negativeRating", dislikes.load()}}));
}

TEST_F(ConcurrencyTest, ParallelWritersAndReadersSeeEveryAcknowledgedWrite) {
    constexpr int kRounds = 25;
    std::atomic<int> mismatches{0};
    RunClients([&](Api& api, int id) {
        const auto token = api.SignUp();
        const auto node = "UserData/Android_player" + std::to_string(id);
        for (int round = 0; round < kRounds; ++round) {
            const Json record =
                OwnedBy({{"coins", round}, {"owner", id}, {"list", {round, id}}}, token);
            if (api.Put(At(node, token), record).status != 200 ||
                api.Get(At(node, token)).json != record ||
                api.Get(At("GameQuestionsData/EnglishLanguageData/languageName", token)).json !=
                    "English") {
                ++mismatches;
            }
        }
    });
    EXPECT_EQ(mismatches, 0);
    Api api(server.Url());
    const auto players = api.Get(At("UserData", server.AdminSecret())).json;
    ASSERT_EQ(players.size(), static_cast<std::size_t>(kClients));
    for (int id = 0; id < kClients; ++id) {
        EXPECT_EQ(players["Android_player" + std::to_string(id)]["coins"], kRounds - 1);
    }
}

}  // namespace
}  // namespace topten::server::test
