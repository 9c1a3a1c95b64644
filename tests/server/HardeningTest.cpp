// The HTTP layer under attack: slow and silent clients, header floods, bodies that would fill the
// memory, request smuggling, pipelining, malformed conditions and bodies, and one big write
// against a small one.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SeededServerTest.h"

namespace topten::server::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

// A short request time-out, so that the deadline tests take seconds.
constexpr int kRequestTimeoutSeconds = 2;

class HardeningTest : public SeededServerTest {
  protected:
    HardeningTest()
        : SeededServerTest({"--request-timeout", std::to_string(kRequestTimeoutSeconds)}) {}

    // One raw exchange: what the server sent back until it closed or `limit` passed.
    std::string Exchange(const std::string& bytes, std::size_t replies = 1,
                         std::chrono::milliseconds limit = 3s) {
        RawConnection connection(server.Port());
        EXPECT_TRUE(connection.Send(bytes));
        return connection.ReadReplies(replies, limit);
    }

    Json Read(const std::string& path) { return api.Get(At(path, admin)).json; }
};

std::string Request(const std::string& method, const std::string& target,
                    const std::string& headers = "", const std::string& body = "") {
    return method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n" + headers + "\r\n" + body;
}

TEST_F(HardeningTest, SlowAndSilentClientsStarveNobodyAndAreCutOff) {
    // More than a thread-per-connection server has threads, each sending a header line now and
    // then and never finishing its request.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 48; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.Port()));
        ASSERT_TRUE(slow.back()->Send("GET /" + std::string(kRatings) + ".json HTTP/1.1\r\n"));
    }
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        for (int round = 0; trickling && round < 40; ++round) {
            for (auto& connection : slow) {
                connection->Send("X-Slow: " + std::to_string(round) + "\r\n");
            }
            std::this_thread::sleep_for(250ms);
        }
    });
    const auto fresh = Exchange(Request("GET", At(kRatings, player)), 1, 2s);
    EXPECT_EQ(Statuses(fresh), std::vector<int>{200}) << fresh;
    // Past its deadline a trickling request is dropped however steadily it trickles.
    const auto deadline = std::chrono::steady_clock::now() + kRequestTimeoutSeconds * 1s + 3s;
    for (auto& connection : slow) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        connection->ReadFor(std::max(left, 1ms));
        EXPECT_TRUE(connection->ClosedByServer());
    }
    trickling = false;
    trickle.join();
}

TEST_F(HardeningTest, HeaderFloodsAreRefusedBeforeTheyAreBuffered) {
    std::string manyHeaders;
    for (int i = 0; i < 500; ++i) {
        manyHeaders += "X-H" + std::to_string(i) + ": 1\r\n";
    }
    const std::string hugeLine = "X-Huge: " + std::string(4 << 20, 'h') + "\r\n";
    for (const auto& headers : {manyHeaders, hugeLine}) {
        RawConnection connection(server.Port());
        // The server may stop reading (and close) before the whole flood is sent.
        connection.Send(Request("GET", At(kRatings, player), headers));
        const auto reply = connection.ReadFor(3s);
        EXPECT_EQ(Statuses(reply), std::vector<int>{431}) << reply.substr(0, 200);
        EXPECT_TRUE(connection.ClosedByServer());
    }
}

TEST_F(HardeningTest, BigBodiesAndFloodsLeaveMemoryBounded) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    // About a million small leaves in 16 MB, as anonymous, player and admin uploads.
    std::string leaves = "{";
    for (int i = 0; leaves.size() < (16u << 20) - 32; ++i) {
        leaves += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    }
    leaves += "}";
    std::vector<std::thread> uploads;
    std::atomic<int> stored{0};
    for (const auto& auth : {std::string(), std::string(), player, player}) {
        uploads.emplace_back([&, auth] {
            Api uploader(server.Url());
            stored +=
                uploader.Send("PUT", "/UserData/Android_flood.json?auth=" + auth, leaves).status ==
                200;
        });
    }
    for (auto& upload : uploads) {
        upload.join();
    }
    EXPECT_EQ(stored, 0);
    // Players' records of as many values as a write may hold, many at once.
    std::string record = "{";
    for (int i = 0; i < 9999; ++i) {
        record += (i ? ",\"v" : "\"v") + std::to_string(i) + "\":" + std::to_string(i);
    }
    record += ",\"ownerUid\":\"" + UidOf(player) + "\"}";
    uploads.clear();
    for (int i = 0; i < 12; ++i) {
        uploads.emplace_back([&] {
            Api uploader(server.Url());
            stored +=
                uploader.Send("PUT", At("UserData/Android_many", player), record).status == 200;
        });
    }
    for (auto& upload : uploads) {
        upload.join();
    }
    EXPECT_EQ(stored, 12);
    // The admin's upload of the same goes to the store as it is parsed.
    ASSERT_EQ(api.Send("PUT", At("Content/leaves", admin, "&print=silent"), leaves).status, 204);
    EXPECT_EQ(Read("Content/leaves/k12345"), 0);
    const std::string hugeLine = "X-Huge: " + std::string(64 << 20, 'h') + "\r\n";
    Exchange(Request("GET", At(kRatings, player), hugeLine));
    const long peak = server.PeakMemoryKiB();
    ASSERT_GT(peak, 0);
    RecordProperty("peak_kib", static_cast<int>(peak));
    EXPECT_LT(peak, 64 * 1024);
}

TEST_F(HardeningTest, SmuggledRequestsNeverRun) {
    // Each request hides a PUT that a server reading the framing differently would run.
    const auto hidden = Request("PUT", At("Smuggled", admin), "Content-Length: 1\r\n", "1");
    const auto length = std::to_string(hidden.size());
    const auto chunk = [&](const std::string& text) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx", text.size());
        return std::string(size) + "\r\n" + text + "\r\n0\r\n\r\n";
    };
    const auto target = At("UserData/Android_x", player);
    const struct {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"GET with a body", Request("GET", target, "Content-Length: " + length + "\r\n", hidden),
         400},
        {"conflicting lengths",
         Request("PUT", target, "Content-Length: 1\r\nContent-Length: " + length + "\r\n",
                 "1" + hidden),
         400},
        {"length and chunked",
         Request("PUT", target, "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n",
                 "1" + hidden),
         400},
        {"unknown coding", Request("PUT", target, "Transfer-Encoding: gzip\r\n", hidden), 501},
        {"coding list", Request("PUT", target, "Transfer-Encoding: gzip, chunked\r\n", chunk("1")),
         501},
        {"chunked GET", Request("GET", target, "Transfer-Encoding: chunked\r\n", chunk(hidden)),
         400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Exchange(c.bytes, 2);
        EXPECT_EQ(Statuses(reply), std::vector<int>{c.status}) << reply;
        EXPECT_TRUE(Read("Smuggled").is_null());
        EXPECT_TRUE(Read("UserData/Android_x").is_null());
    }
}

TEST_F(HardeningTest, PipelinedRequestsAreAllAnsweredInOrder) {
    ASSERT_EQ(
        api.Put(At("UserData/Android_pipe", player), OwnedBy({{"a", 1}, {"b", 2}}, player)).status,
        200);
    const auto get = [&](const std::string& path) { return Request("GET", At(path, player)); };
    const auto reply = Exchange(
        get("UserData/Android_pipe/a") +
            Request("PUT", At("UserData/Android_pipe/b", player), "Content-Length: 1\r\n", "3") +
            get("UserData/Android_pipe/b"),
        3);
    EXPECT_EQ(Statuses(reply), (std::vector<int>{200, 200, 200})) << reply;
    EXPECT_TRUE(reply.ends_with("\r\n\r\n3")) << reply;
    EXPECT_NE(reply.find("\r\n\r\n1HTTP/1.1 200"), std::string::npos) << reply;
}

TEST_F(HardeningTest, MalformedConditionsBodiesAndKeysAreRefused) {
    const auto target = At(kRatings, player);
    const std::string vote = R"({"positiveRating":1,"negativeRating":0})";
    const auto lengthOf = [](const std::string& body) {
        return "Content-Length: " + std::to_string(body.size()) + "\r\n";
    };
    const std::string nulBody = std::string(vote) + '\0' + "garbage";
    const struct {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"empty if-match", Request("PUT", target, "if-match:\r\n" + lengthOf(vote), vote), 412},
        {"NUL after the JSON", Request("PUT", target, lengthOf(nulBody), nulBody), 400},
        {"no length", Request("PUT", target, "", vote), 411},
        {"C1 control in a body key",
         Request("PUT", At("UserData/Android_c1", player), lengthOf("{\"a\xC2\x85\":1}"),
                 "{\"a\xC2\x85\":1}"),
         400},
        {"C1 control in a path key",
         Request("PUT", At("UserData/Android_%C2%9F", player), lengthOf("1"), "1"), 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Exchange(c.bytes);
        EXPECT_EQ(Statuses(reply), std::vector<int>{c.status}) << reply;
        // A failed condition answers with the current value, every other refusal with an error.
        const bool current = reply.ends_with(R"({"negativeRating":0,"positiveRating":0})");
        EXPECT_EQ(current, c.status == 412) << reply;
        EXPECT_EQ(reply.find("\"error\"") != std::string::npos, c.status != 412) << reply;
    }
    EXPECT_EQ(Read(kRatings), Json({{"positiveRating", 0}, {"negativeRating", 0}}));
    EXPECT_TRUE(Read("UserData").is_null());
}

TEST_F(HardeningTest, AmbiguousHeadsTargetsAndFramingAreRefusedAtOnce) {
    const auto target = At(kRatings, player);
    const std::string line = "GET " + target + " HTTP/1.1\r\n";
    const std::string counters = R"({"negativeRating":0,"positiveRating":0})";
    const struct {
        const char* name;
        std::string bytes;
        int status;
    } cases[] = {
        {"no Host", line + "\r\n", 400},
        {"two Hosts", line + "Host: a\r\nHost: b\r\n\r\n", 400},
        {"HTTP/1.0 needs none", "GET " + target + " HTTP/1.0\r\n\r\n", 200},
        {"absolute form", Request("GET", "http://elsewhere/" + target.substr(1)), 200},
        {"a target that is no path", Request("GET", target.substr(1)), 400},
        {"a badly escaped token", Request("GET", At(kRatings, "%zz")), 400},
        // The deadline is seconds away: only a refusal at once answers within the exchange.
        {"chunk size line ending in a bare LF",
         Request("PUT", At("UserData/Android_lf", player), "Transfer-Encoding: chunked\r\n",
                 "1\n7\n0\n\n"),
         400},
        {"chunk ending in a bare LF",
         Request("PUT", At("UserData/Android_lf", player), "Transfer-Encoding: chunked\r\n",
                 "1\r\n7\n0\r\n\r\n"),
         400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Exchange(c.bytes, 1, 1500ms);
        EXPECT_EQ(Statuses(reply), std::vector<int>{c.status}) << reply;
        EXPECT_EQ(reply.ends_with(counters), c.status == 200) << reply;
    }
    EXPECT_TRUE(Read("UserData/Android_lf").is_null());
}

TEST_F(HardeningTest, ARepeatedKeyIsEchoedAsStored) {
    for (const auto& query : {std::string(), std::string("&print=pretty")}) {
        const auto path = At("UserData/Android_twice", player, query);
        const auto written = api.Send(
            "PUT", path, R"({"a":1,"b":{"c":1,"c":2},"a":3,"ownerUid":")" + UidOf(player) + "\"}");
        ASSERT_EQ(written.status, 200);
        EXPECT_EQ(written.json, OwnedBy({{"a", 3}, {"b", {{"c", 2}}}}, player)) << written.body;
        EXPECT_EQ(written.json, Read("UserData/Android_twice"));
    }
    const auto patched = api.Send("PATCH", At("Content/twice", admin), R"({"x":1,"x":2})");
    EXPECT_EQ(patched.json, Json({{"x", 2}})) << patched.body;
    EXPECT_EQ(Read("Content/twice"), Json({{"x", 2}}));
}

TEST_F(HardeningTest, SigtermEndsTheServerCleanlyWithConnectionsOpen) {
    RawConnection idle(server.Port());
    RawConnection halfway(server.Port());
    ASSERT_TRUE(halfway.Send("GET /" + std::string(kRatings) + ".json HTTP/1.1\r\n"));
    EXPECT_EQ(Statuses(Exchange(Request("GET", At(kRatings, player)))), std::vector<int>{200});
    server.Terminate();
    EXPECT_EQ(server.WaitExit(), 0);
}

TEST_F(HardeningTest, TheAdminsBigWritesAreAcceptedAndAnExpectedBodyIsInvited) {
    const Json big = std::string(3 << 20, 'b');
    EXPECT_EQ(api.Put(At("Content/big", admin), big).status, 200);
    EXPECT_EQ(Read("Content/big"), big);

    RawConnection connection(server.Port());
    connection.Send(Request("PUT", At("Content/small", admin),
                            "Content-Length: 1\r\nExpect: 100-continue\r\n"));
    const auto invited = connection.ReadReplies(1, 3s);
    EXPECT_EQ(Statuses(invited), std::vector<int>{100}) << invited;
    connection.Send("7");
    const auto done = connection.ReadReplies(2, 3s);
    EXPECT_EQ(Statuses(invited + done), (std::vector<int>{100, 200})) << done;
    EXPECT_EQ(Read("Content/small"), 7);
}

TEST_F(HardeningTest, ABigReplyToASlowButSteadyReaderArrivesWhole) {
    // 12 MB at 1 MB/s takes six request time-outs, well beyond what the sockets' buffers hold;
    // only a reader that stops is cut off.
    const Json big = std::string(12 << 20, 'b');
    ASSERT_EQ(api.Put(At("Content/big", admin, "&print=silent"), big).status, 204);
    RawConnection slow(server.Port(), "", 16 * 1024);
    ASSERT_TRUE(slow.Send(Request("GET", At("Content/big", admin))));
    const auto received = slow.ReadAtRate(1 << 20, big.dump().size(), 60s);
    ASSERT_EQ(Statuses(received), std::vector<int>{200}) << received.size();
    EXPECT_TRUE(received.ends_with(big.dump()));

    RawConnection stalled(server.Port(), "", 16 * 1024);
    ASSERT_TRUE(stalled.Send(Request("GET", At("Content/big", admin))));
    stalled.ReadAtRate(0, 1, 3 * kRequestTimeoutSeconds * 1s);
    EXPECT_TRUE(stalled.ReadFor(10s).size() < big.dump().size());
    EXPECT_TRUE(stalled.ClosedByServer());
}

TEST_F(HardeningTest, ABigWriteDoesNotHoldUpASmallOne) {
    const std::string other = api.SignUp();
    std::string big = "{";
    for (int i = 0; big.size() < (4u << 20); ++i) {
        big += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"" + std::string(40, 'v') + "\"";
    }
    big += "}";
    std::atomic<int> bigStatus{0};
    std::thread writer([&] {
        Api uploader(server.Url());
        bigStatus = uploader.Send("PUT", At("UserData/Android_big", player), big).status;
    });
    Api small(server.Url());
    const auto started = std::chrono::steady_clock::now();
    int smallWrites = 0;
    for (int i = 0; i < 5; ++i) {
        smallWrites +=
            small.Put(At("UserData/Android_small", other), OwnedBy({{"coins", i}}, other)).status ==
            200;
    }
    const auto took = std::chrono::steady_clock::now() - started;
    writer.join();
    EXPECT_EQ(smallWrites, 5);
    EXPECT_LT(took, 2s);
    // A player's write is bounded, so that no player holds the writer for long.
    EXPECT_EQ(bigStatus, 400);
    EXPECT_TRUE(Read("UserData/Android_big").is_null());
}

}  // namespace
}  // namespace topten::server::test
