// Requests that wait for the database never hold up the threads that serve sockets: while every
// database thread is held, a kept reply is still answered, and the held request is answered once
// its thread is free.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Clock.h"
#include "DatabaseApi.h"
#include "HttpServer.h"
#include "ServerHarness.h"
#include "Store.h"
#include "Tokens.h"

namespace topten::server {
namespace {

using namespace std::chrono_literals;
using test::RawConnection;
using test::Statuses;

constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

// The database behind a gate that the test closes and opens: while it is closed, each request
// that reaches a database thread waits there.
class GatedDatabase : public RequestHandler {
  public:
    explicit GatedDatabase(DatabaseApi& database) : database_(database) {}
    Admission Admit(const HttpRequest& head) override { return database_.Admit(head); }
    HttpResponse Answer(const HttpRequest& request) override {
        {
            std::unique_lock lock(mutex_);
            ++held_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
            --held_;
        }
        return database_.Answer(request);
    }
    void Set(bool open) {
        std::lock_guard lock(mutex_);
        open_ = open;
        changed_.notify_all();
    }
    void WaitUntilHolding(int requests) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_ == requests; });
    }

  private:
    DatabaseApi& database_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int held_ = 0;
};

std::string Get(const std::string& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n";
}

TEST(DatabaseWorkersTest, AKeptReplyIsAnsweredWhileTheDatabaseThreadIsHeld) {
    test::TempDirectory dir;
    Store store(dir.Path() / "topten.sqlite3");
    store.Write([](Transaction& tx) {
        tx.Put(kRatings, Json{{"positiveRating", 4}, {"negativeRating", 1}});
        return true;
    });
    Settings settings;
    settings.port = 0;
    settings.threads = 1;
    settings.databaseThreads = 1;
    const TokenSigner tokens("a signing secret of enough length", 3600);
    RefusalLog refusals;
    DatabaseApi database(store, tokens, "admin", settings.maxBodyBytes, settings.limits, refusals);
    const auto player = tokens.Issue(TokenKind::Id, "player", NowMilliseconds());
    const auto ratings = test::At(kRatings, player);

    GatedDatabase gated(database);
    HttpServer server(settings, gated, refusals);
    std::string problem;
    const auto port = server.Listen(problem);
    ASSERT_TRUE(port) << problem;
    std::thread serving([&] { server.Run(); });

    // The first read goes to the database and leaves its reply kept.
    RawConnection first(*port);
    first.Send(Get(ratings));
    EXPECT_EQ(Statuses(first.ReadReplies(1, 10s)), std::vector<int>{200});
    // A write takes the only database thread and is held there.
    gated.Set(false);
    RawConnection held(*port);
    const std::string record = R"({"ownerUid":"player"})";
    held.Send("PUT " + test::At("UserData/Android_held", player) +
              " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(record.size()) +
              "\r\n\r\n" + record);
    gated.WaitUntilHolding(1);
    // The kept reply is answered all the same, on a connection old or new.
    RawConnection fresh(*port);
    fresh.Send(Get(ratings));
    first.Send(Get(ratings));
    const auto kept = fresh.ReadReplies(1, 10s);
    EXPECT_EQ(Statuses(kept), std::vector<int>{200});
    EXPECT_TRUE(kept.ends_with(R"({"negativeRating":1,"positiveRating":4})")) << kept;
    EXPECT_EQ(Statuses(first.ReadReplies(1, 10s)), std::vector<int>{200});
    EXPECT_TRUE(Statuses(held.ReadFor(100ms)).empty());
    gated.Set(true);
    const auto written = held.ReadReplies(1, 10s);
    EXPECT_EQ(Statuses(written), std::vector<int>{200});
    EXPECT_TRUE(written.ends_with("\r\n\r\n" + record)) << written;

    server.Stop();
    serving.join();
}

}  // namespace
}  // namespace topten::server
