// The server's limits as settings: each refusal answers with the hosted service's status and
// error shape, and what stays within the limits still works.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

using namespace std::chrono_literals;

struct LimitedServer {
    explicit LimitedServer(std::vector<std::string> limits)
        : server(dir.Path(), std::move(limits)), api(server.Url()) {}
    TempDirectory dir;
    ServerProcess server;
    Api api;
};

// Whether a connection from `source` at the server's cap is served, another kept-alive one being
// closed to make room. A kept-alive connection counts as waiting only once its reply's write has
// completed in the server, which on a loaded machine may come after the client has read the
// reply, so a newcomer refused is tried again a few times: a server that made no room would
// refuse every one.
bool ServedWhenRoomIsMade(int port, const std::string& request, const std::string& source) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        RawConnection newcomer(port, source);
        newcomer.Send(request);
        const auto statuses = Statuses(newcomer.ReadReplies(1, 10s));
        if (statuses == std::vector<int>{401}) {
            return true;
        }
        if (statuses != std::vector<int>{503}) {
            return false;
        }
    }
    return false;
}

// How many of `kept`, each kept alive after a reply, the server has closed: those that get no
// answer to a further request.
int ClosedByTheServer(std::vector<std::unique_ptr<RawConnection>>& kept,
                      const std::string& request) {
    int closed = 0;
    for (auto& connection : kept) {
        connection->Send(request);
        const auto statuses = Statuses(connection->ReadReplies(1, 5s));
        closed += connection->ClosedByServer() && statuses.empty();
    }
    return closed;
}

TEST(LimitsTest, WritesBeyondTheRateOfAnIdentityAreRefused) {
    LimitedServer limited({"--writes-per-second", "5"});
    ASSERT_TRUE(limited.server.Started());
    const auto player = limited.api.SignUp();
    const auto other = limited.api.SignUp();
    std::vector<int> statuses;
    for (int i = 0; i < 20; ++i) {
        statuses.push_back(
            limited.api.Put(At("UserData/Android_fast", player), OwnedBy({{"coins", i}}, player))
                .status);
    }
    // A burst of twice the rate passes; the rest is refused until the rate allows more.
    EXPECT_EQ(std::count(statuses.begin(), statuses.begin() + 10, 200), 10);
    EXPECT_EQ(statuses.back(), 429);
    const auto refused =
        limited.api.Put(At("UserData/Android_fast", player), OwnedBy({{"coins", 99}}, player));
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(refused.json.contains("error")) << refused.body;
    // Another identity has its own allowance.
    EXPECT_EQ(
        limited.api.Put(At("UserData/Android_calm", other), OwnedBy({{"coins", 1}}, other)).status,
        200);
}

TEST(LimitsTest, ReadsBeyondTheRateOfAnIdentityOrAnAddressAreRefusedWithAWait) {
    const struct {
        const char* name;
        std::vector<std::string> limit;
        int elsewhere;  // the status of the same identity's read from another address
    } cases[] = {
        {"an identity's reads", {"--reads-per-second", "5"}, 429},
        {"an address's requests", {"--requests-per-second-per-client", "5"}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LimitedServer limited(c.limit);
        ASSERT_TRUE(limited.server.Started());
        const auto player = limited.api.SignUp();
        const auto target = At("UserData/Android_reader", player);
        Reply last;
        for (int i = 0; i < 30 && last.status != 429; ++i) {
            last = limited.api.Get(target);
        }
        EXPECT_EQ(last.status, 429);
        EXPECT_EQ(last.Header("Retry-After"), "1");
        EXPECT_EQ(last.json, Json({{"error", "Too many requests; try again later."}}));
        // An identity's allowance follows it; an address's stays with the address.
        RawConnection elsewhere(limited.server.Port(), "127.0.0.2");
        elsewhere.Send("GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(Statuses(elsewhere.ReadReplies(1, 10s)), std::vector<int>{c.elsewhere});
    }
}

TEST(LimitsTest, SignUpsBeyondTheRateOfAnAddressAreRefused) {
    LimitedServer limited({"--sign-ups-per-minute", "3"});
    ASSERT_TRUE(limited.server.Started());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(limited.api.SignUp().empty());
    }
    const auto refused =
        limited.api.Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json["error"]["message"], "TOO_MANY_ATTEMPTS_TRY_LATER") << refused.body;
}

TEST(LimitsTest, WritesOfTooManyValuesAndIntoAFullDatabaseAreRefused) {
    LimitedServer limited({"--max-leaves-per-write", "10", "--max-database-bytes", "100000"});
    ASSERT_TRUE(limited.server.Started());
    const auto player = limited.api.SignUp();
    const auto admin = limited.server.AdminSecret();
    const Json eleven = {{"list", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    const auto tooMany = limited.api.Put(At("UserData/Android_many", player), eleven);
    EXPECT_EQ(tooMany.status, 400);
    EXPECT_TRUE(tooMany.json["error"].get<std::string>().starts_with("Data to write exceeds"));
    EXPECT_EQ(limited.api.Put(At("Content", admin), eleven).status, 200);

    // Fill the database past its limit; then only removals pass.
    const Json page = {{"text", std::string(50000, 'x')}};
    for (int i = 0; i < 4; ++i) {
        limited.api.Put(At("Bulk/" + std::to_string(i), admin), page);
    }
    const auto full =
        limited.api.Put(At("UserData/Android_late", player), OwnedBy({{"coins", 1}}, player));
    EXPECT_EQ(full.status, 507);
    EXPECT_TRUE(full.json.contains("error")) << full.body;
    EXPECT_EQ(limited.api.Send("DELETE", At("Bulk", admin)).status, 200);
}

TEST(LimitsTest, ConnectionsBeyondTheCapOfAClientAreAnsweredAndClosed) {
    LimitedServer limited({"--max-connections-per-client", "3"});
    ASSERT_TRUE(limited.server.Started());
    const std::string request = "GET /a.json HTTP/1.1\r\nHost: x\r\n\r\n";
    // Connections busy with a request, taken in the order they came, before the extra one.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>(limited.server.Port()));
        held.back()->Send("GET /a.json HTTP/1.1\r\n");
    }
    RawConnection extra(limited.server.Port());
    extra.Send(request);
    const auto refused = extra.ReadFor(5s);
    EXPECT_EQ(Statuses(refused), std::vector<int>{503}) << refused;
    EXPECT_NE(refused.find("Retry-After: 5\r\n"), std::string::npos) << refused;
    EXPECT_TRUE(refused.ends_with(R"({"error":"Too many connections; try again later."})"));
    EXPECT_TRUE(extra.ClosedByServer());
    held.pop_back();
    // A closed connection gives its place back.
    bool answered = false;
    for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
        RawConnection next(limited.server.Port());
        next.Send(request);
        answered = Statuses(next.ReadReplies(1, 1s)) == std::vector<int>{401};
    }
    EXPECT_TRUE(answered);
    // At its cap an address's kept-alive connection makes room for its next one (the one idle
    // longest, as IdleConnectionsTest shows); the others are still served.
    std::vector<std::unique_ptr<RawConnection>> kept;
    for (int i = 0; i < 3; ++i) {
        kept.push_back(std::make_unique<RawConnection>(limited.server.Port(), "127.0.0.2"));
        kept.back()->Send(request);
        ASSERT_EQ(Statuses(kept.back()->ReadReplies(1, 10s)), std::vector<int>{401}) << i;
    }
    EXPECT_TRUE(ServedWhenRoomIsMade(limited.server.Port(), request, "127.0.0.2"));
    EXPECT_EQ(ClosedByTheServer(kept, request), 1);
}

TEST(LimitsTest, AtTheTotalCapTheLongestIdleConnectionMakesRoom) {
    LimitedServer limited({"--max-connections", "3"});
    ASSERT_TRUE(limited.server.Started());
    const std::string request = "GET /a.json HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> kept;
    for (int i = 0; i < 3; ++i) {
        kept.push_back(std::make_unique<RawConnection>(limited.server.Port()));
        kept.back()->Send(request);
        ASSERT_EQ(Statuses(kept.back()->ReadReplies(1, 10s)), std::vector<int>{401}) << i;
    }
    // A kept-alive connection goes (the one idle longest, as IdleConnectionsTest shows), and the
    // newcomer is served; the others still are.
    EXPECT_TRUE(ServedWhenRoomIsMade(limited.server.Port(), request, ""));
    EXPECT_EQ(ClosedByTheServer(kept, request), 1);

    // Connections that are all busy with a request make no room: the next is answered 503.
    LimitedServer busy({"--max-connections", "3"});
    ASSERT_TRUE(busy.server.Started());
    std::vector<std::unique_ptr<RawConnection>> started;
    for (int i = 0; i < 3; ++i) {
        started.push_back(std::make_unique<RawConnection>(busy.server.Port()));
        started.back()->Send("GET /a.json HTTP/1.1\r\n");
    }
    // Connections are taken in the order they came, so these three hold the places.
    RawConnection refused(busy.server.Port());
    refused.Send(request);
    EXPECT_EQ(Statuses(refused.ReadFor(5s)), std::vector<int>{503});
}

TEST(LimitsTest, RefusalsAreLoggedOncePerClientAndMinute) {
    TempDirectory dir;
    const auto log = dir.Path() / "server.log";
    ServerProcess server(dir.Path() / "data", {}, log);
    ASSERT_TRUE(server.Started());
    const auto refuse = [&](const std::string& source) {
        RawConnection connection(server.Port(), source);
        ASSERT_TRUE(connection.Connected()) << source;
        connection.Send("NOT HTTP\r\n\r\n");
        ASSERT_EQ(Statuses(connection.ReadReplies(1, 10s)), std::vector<int>{400}) << source;
    };
    for (int i = 0; i < 5; ++i) {
        refuse("127.0.0.1");
    }
    for (int i = 0; i < 3; ++i) {
        refuse("127.0.0.2");
    }
    std::ifstream in(log);
    std::map<std::string, int> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find("refused a malformed request") != std::string::npos) {
            ++lines[line];
        }
    }
    const auto said = [](const std::string& client) {
        return "topten-server: refused a malformed request from " + client +
               " (said once a minute)";
    };
    EXPECT_EQ(lines, (std::map<std::string, int>{{said("127.0.0.1"), 1}, {said("127.0.0.2"), 1}}));
}

}  // namespace
}  // namespace topten::server::test
