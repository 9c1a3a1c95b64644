// The reply cache on its own: what it keeps stays within its budget however many paths are read,
// the most used replies outlast the rest, and a write visits only the entries it touches.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "ReplyCache.h"

namespace topten::server {
namespace {

CachedReply Text(const std::string& text) {
    return {std::make_shared<const std::string>(text), "etag"};
}

TEST(ReplyCacheBudgetTest, LongPathsCountAgainstTheBudgetAndTheMostUsedStay) {
    constexpr std::size_t kBudget = 1 << 20;
    ReplyCache cache(kBudget);
    const std::string prefix = "GameQuestionsData/" + std::string(10000, 'p') + "/";
    int reads = 0;
    const auto read = [&](const std::string& text) {
        return [&reads, text] {
            ++reads;
            return Text(text);
        };
    };
    cache.Load("LanguageManager", read("[1]"));
    for (int i = 0; i < 20000; ++i) {
        cache.Load(prefix + std::to_string(i), read("{\"a\":1}"));
        // Read between the others, the language list is never the least recently used.
        cache.Load("LanguageManager", read("[1]"));
        ASSERT_LE(cache.Bytes(), kBudget) << i;
    }
    EXPECT_EQ(reads, 20001);
    EXPECT_GT(cache.Entries(), 10u);
    EXPECT_LT(cache.Entries(), kBudget / 10000);
    // The newest reply is kept, the oldest went.
    EXPECT_TRUE(cache.Find(prefix + "19999"));
    EXPECT_FALSE(cache.Find(prefix + "0"));
}

TEST(ReplyCacheBudgetTest, MissingNodesAndRepliesBeyondTheBudgetAreNotKept) {
    ReplyCache cache(4096);
    for (int i = 0; i < 20000; ++i) {
        cache.Load("GameQuestionsData/missing" + std::to_string(i), [] { return Text("null"); });
    }
    cache.Load("GameQuestionsData/huge", [] { return Text(std::string(8192, 'x')); });
    EXPECT_EQ(cache.Entries(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST(ReplyCacheBudgetTest, AWriteVisitsOnlyTheEntriesAtUnderAndAboveItsNode) {
    ReplyCache cache(std::size_t{1} << 30);
    const auto keep = [&](const std::string& path) { cache.Load(path, [] { return Text("1"); }); };
    for (int i = 0; i < 10000; ++i) {
        keep("Other/" + std::to_string(i));
    }
    // "a-b" and "a/bc" sort beside "a/b" without lying under it.
    for (const auto* path : {"a", "a/b", "a/b/c", "a/b/c/d", "a-b", "a/bc", "a/b-"}) {
        keep(path);
    }
    cache.Invalidate("a/b/c");
    EXPECT_EQ(cache.Visited(), 4u);
    for (const auto* gone : {"a", "a/b", "a/b/c", "a/b/c/d"}) {
        EXPECT_FALSE(cache.Find(gone)) << gone;
    }
    for (const auto* kept : {"a-b", "a/bc", "a/b-", "Other/0", "Other/9999"}) {
        EXPECT_TRUE(cache.Find(kept)) << kept;
    }
    cache.Invalidate("Unrelated/path");
    EXPECT_EQ(cache.Visited(), 4u);
    EXPECT_EQ(cache.Entries(), 10003u);
}

TEST(ReplyCacheBudgetTest, AReadInHandWhenItsNodeIsWrittenIsNotKept) {
    ReplyCache cache(1 << 20);
    cache.Load("a/b", [&] {
        cache.Invalidate("a");
        return Text("old");
    });
    cache.Load("x/y", [&] {
        cache.Invalidate("elsewhere");
        return Text("kept");
    });
    EXPECT_FALSE(cache.Find("a/b"));
    EXPECT_TRUE(cache.Find("x/y"));
}

// A document read while its ratings are written: those that came before a write share the read in
// hand, those after it share the next, rather than each reading alone one after another.
TEST(ReplyCacheBudgetTest, ARequestAnsweredByAReadInHandIsOneThatCameBeforeTheWrite) {
    ReplyCache cache(1 << 20);
    std::promise<void> started;
    std::promise<void> gate;
    const auto opened = gate.get_future().share();
    auto leader = std::async(std::launch::async, [&] {
        return *cache
                    .Load("doc",
                          [&] {
                              started.set_value();
                              opened.wait();
                              return Text("old");
                          })
                    .body;
    });
    started.get_future().wait();
    const auto join = [&](const char* ownRead, std::size_t waiting) {
        auto reply = std::async(std::launch::async, [&cache, ownRead] {
            return *cache.Load("doc", [ownRead] { return Text(ownRead); }).body;
        });
        while (cache.Waiting() < waiting) {
            std::this_thread::yield();
        }
        return reply;
    };
    auto before = join("read by the one before", 1);
    cache.Invalidate("doc/Levels/0/Ratings");
    auto after = join("new", 2);
    gate.set_value();
    EXPECT_EQ(leader.get(), "old");
    EXPECT_EQ(before.get(), "old");
    EXPECT_EQ(after.get(), "new");
    // The read after the write is kept; the one it overtook was not.
    ASSERT_TRUE(cache.Find("doc"));
    EXPECT_EQ(*cache.Find("doc")->body, "new");
}

}  // namespace
}  // namespace topten::server
