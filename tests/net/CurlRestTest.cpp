// The libcurl transport against loopback peers: round trips, several requests at once, callbacks
// only inside Poll, HTTP and transport failures, the reply size limit, refused addresses and
// secrets kept out of messages and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "CurlRest.h"
#include "NetTestSupport.h"
#include "platform/Log.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

using test::PollUntil;
using test::RawPeer;
using test::ReplyServer;

struct Outcome {
    bool done = false;
    bool succeeded = false;
    bool ranInsidePoll = false;
    RestResponse response;
    RestError error;
};

class CurlRestTest : public ::testing::Test {
  protected:
    CurlRestTest() { log_.SetConsole(false); }

    CurlRestOptions Options(std::chrono::milliseconds totalTimeout = std::chrono::seconds(5)) {
        CurlRestOptions options;
        options.totalTimeout = totalTimeout;
        options.log = &log_;
        return options;
    }

    std::shared_ptr<Outcome> Send(CurlRest& rest, RestRequest request) {
        auto outcome = std::make_shared<Outcome>();
        rest.Send(
            std::move(request),
            [this, outcome](const RestResponse& response) {
                *outcome = {true, true, polling_, response, {}};
            },
            [this, outcome](const RestError& error) {
                *outcome = {true, false, polling_, {}, error};
            });
        return outcome;
    }

    bool Settle(CurlRest& rest, const std::vector<std::shared_ptr<Outcome>>& outcomes) {
        return PollUntil(
            rest,
            [&] {
                return std::all_of(outcomes.begin(), outcomes.end(),
                                   [](const auto& outcome) { return outcome->done; });
            },
            std::chrono::seconds(10), &polling_);
    }

    Outcome Run(CurlRest& rest, RestRequest request) {
        auto outcome = Send(rest, std::move(request));
        EXPECT_TRUE(Settle(rest, {outcome})) << "no outcome before the test's deadline";
        return *outcome;
    }

    bool LoggedErrorContaining(std::string_view text) const {
        return std::any_of(log_.All().begin(), log_.All().end(), [&](const LogLine& line) {
            return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
        });
    }

    Log log_;
    bool polling_ = false;
};

TEST_F(CurlRestTest, EveryMethodRoundTripsBodyAndHeaders) {
    ReplyServer server;
    CurlRest rest(Options());
    struct Case {
        std::string method;
        std::string body;
        std::string contentType;  // empty: none set by the caller, and none invented
    };
    const std::vector<Case> cases = {
        {"GET", "", ""},
        {"POST", R"({"returnSecureToken": true })", "application/json"},
        {"POST", "raw", ""},
        {"PUT", R"({"positiveRating":5})", "application/json"},
        {"PATCH", R"({"a":1})", "application/json"},
        {"DELETE", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " " + c.body);
        RestRequest request{c.method, server.Url("/echo"), c.body, {{"X-Test", "v-" + c.method}}};
        if (!c.contentType.empty()) {
            request.headers.emplace_back("Content-Type", c.contentType);
        }
        const Outcome outcome = Run(rest, request);
        ASSERT_TRUE(outcome.succeeded) << outcome.error.message;
        EXPECT_EQ(outcome.response.status, 200);
        EXPECT_EQ(outcome.response.body,
                  c.method + "|" + c.contentType + "|v-" + c.method + "|" + c.body);
        EXPECT_EQ(outcome.response.Header("x-firebase-etag"), "etag-1");
        for (const auto& header : outcome.response.headers) {
            EXPECT_TRUE(std::none_of(header.first.begin(), header.first.end(), [](char c) {
                return c >= 'A' && c <= 'Z';
            })) << header.first;
        }
    }
    EXPECT_EQ(rest.Pending(), 0u);
}

TEST_F(CurlRestTest, SeveralRequestsAreInFlightAtOnce) {
    ReplyServer server;
    CurlRest rest(Options(std::chrono::seconds(8)));
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 3; ++i) {
        outcomes.push_back(Send(rest, {"GET", server.Url("/gate/3"), "", {}}));
    }
    EXPECT_EQ(rest.Pending(), 3u);
    ASSERT_TRUE(Settle(rest, outcomes));
    for (const auto& outcome : outcomes) {
        ASSERT_TRUE(outcome->succeeded) << outcome->error.message;
        EXPECT_EQ(outcome->response.body, "together");
    }
    EXPECT_EQ(rest.Pending(), 0u);
}

TEST_F(CurlRestTest, CallbacksRunOnlyInsidePollAndMaySendAgain) {
    ReplyServer server;
    CurlRest rest(Options());
    auto second = std::make_shared<Outcome>();
    bool firstDone = false;
    bool firstInsidePoll = false;
    rest.Send(
        {"GET", server.Url("/echo"), "", {}},
        [&](const RestResponse&) {
            firstDone = true;
            firstInsidePoll = polling_;
            rest.Send(
                {"PUT", server.Url("/echo"), "again", {}},
                [&, second](const RestResponse& response) {
                    *second = {true, true, polling_, response, {}};
                },
                [&, second](const RestError& error) {
                    *second = {true, false, polling_, {}, error};
                });
        },
        [&](const RestError&) { firstDone = true; });

    // The server answers within this pause, but nothing is delivered without a Poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(firstDone);

    ASSERT_TRUE(Settle(rest, {second}));
    EXPECT_TRUE(firstInsidePoll);
    EXPECT_TRUE(second->succeeded) << second->error.message;
    EXPECT_TRUE(second->ranInsidePoll);
    EXPECT_EQ(second->response.body, "PUT|||again");
}

TEST_F(CurlRestTest, StatusOutside2xxFailsWithStatusAndBody) {
    ReplyServer server;
    CurlRest rest(Options());
    for (const int status : {404, 412, 500}) {
        SCOPED_TRACE(status);
        const Outcome outcome =
            Run(rest, {"GET", server.Url("/status/" + std::to_string(status)), "", {}});
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.error.status, status);
        EXPECT_EQ(outcome.error.body, "status " + std::to_string(status) + " body");
        EXPECT_NE(outcome.error.message.find(std::to_string(status)), std::string::npos);
    }
}

TEST_F(CurlRestTest, RedirectIsNotFollowed) {
    ReplyServer server;
    CurlRest rest(Options());
    const Outcome outcome = Run(rest, {"GET", server.Url("/redirect"), "", {}});
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.error.status, 302);
}

TEST_F(CurlRestTest, TransportFaultsFailWithStatusZeroAndAreLogged) {
    RawPeer silent("", RawPeer::After::Hold);
    RawPeer garbage("this is not http at all\r\n\r\n", RawPeer::After::Close);
    CurlRest rest(Options(std::chrono::seconds(1)));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"accepts and never answers", silent.Url("/x.json")},
        {"answers garbage", garbage.Url("/x.json")},
        {"refuses the connection", "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/"},
    };
    for (const auto& [peer, url] : cases) {
        SCOPED_TRACE(peer);
        const Outcome outcome = Run(rest, {"GET", url, "", {}});
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.error.status, 0);
        EXPECT_TRUE(LoggedErrorContaining(outcome.error.message)) << outcome.error.message;
    }
    EXPECT_TRUE(LoggedErrorContaining("Timeout was reached"));
}

TEST_F(CurlRestTest, ReplyLargerThanTheLimitFails) {
    ReplyServer server;
    CurlRestOptions options = Options();
    options.maxReplyBytes = 1000;
    CurlRest rest(options);
    struct Case {
        std::string path;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"/bytes/1000", true},    {"/bytes/1001", false},     {"/chunked/1000", true},
        {"/chunked/1001", false}, {"/chunked/100000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = Run(rest, {"GET", server.Url(c.path), "", {}});
        EXPECT_EQ(outcome.succeeded, c.fits) << outcome.error.message;
        if (c.fits) {
            EXPECT_EQ(outcome.response.body.size(), 1000u);
        } else {
            EXPECT_EQ(outcome.error.status, 0);
            EXPECT_NE(outcome.error.message.find("larger than 1000 bytes"), std::string::npos)
                << outcome.error.message;
        }
    }
}

TEST_F(CurlRestTest, TlsPeerAndHostNameAreVerified) {
    const test::TempDirectory directory("tls");
    const test::TestCertificate certificate = test::MakeLocalhostCertificate(directory.Path());
    ASSERT_FALSE(certificate.certificate.empty());
    ReplyServer server(certificate);
    CurlRestOptions trusting = Options();
    trusting.caFile = certificate.certificate.string();
    CurlRest rest(trusting);
    CurlRest systemStoreOnly(Options());

    const Outcome trusted = Run(rest, {"GET", server.Url("/echo", "localhost"), "", {}});
    EXPECT_TRUE(trusted.succeeded) << trusted.error.message;
    const Outcome wrongName = Run(rest, {"GET", server.Url("/echo", "127.0.0.1"), "", {}});
    EXPECT_FALSE(wrongName.succeeded);
    EXPECT_EQ(wrongName.error.status, 0);
    EXPECT_NE(wrongName.error.message.find("SSL peer certificate"), std::string::npos)
        << wrongName.error.message;
    const Outcome unknownIssuer =
        Run(systemStoreOnly, {"GET", server.Url("/echo", "localhost"), "", {}});
    EXPECT_FALSE(unknownIssuer.succeeded);
    EXPECT_EQ(unknownIssuer.error.status, 0);
    EXPECT_NE(unknownIssuer.error.message.find("SSL peer certificate"), std::string::npos)
        << unknownIssuer.error.message;
}

// None of these may reach libcurl's transfer: the refusal is reported in the next Poll.
TEST_F(CurlRestTest, UnsafeRequestsAreRefusedBeforeSending) {
    CurlRest rest(Options());
    const std::vector<RestRequest> cases = {
        {"GET", "http://192.0.2.1/data.json", "", {}},
        {"PUT", "http://[2001:db8::1]/data.json", "{}", {}},
        {"GET", "http://127.0.0.1.example.test/", "", {}},
        {"GET", "ftp://127.0.0.1/file", "", {}},
        {"GET", "file:///etc/passwd", "", {}},
        {"GET", "no address at all", "", {}},
        {"HEAD", "http://127.0.0.1:1/", "", {}},
        {"GET", "http://127.0.0.1:1/", "", {{"if-match", "a\r\nX-Evil: 1"}}},
        {"GET", "http://127.0.0.1:1/", "", {{"Bad Name", "v"}}},
    };
    for (const RestRequest& request : cases) {
        SCOPED_TRACE(request.method + " " + request.url);
        auto outcome = Send(rest, request);
        EXPECT_FALSE(outcome->done) << "a callback ran inside Send";
        EXPECT_EQ(rest.Pending(), 1u);
        polling_ = true;
        rest.Poll();
        polling_ = false;
        ASSERT_TRUE(outcome->done);
        EXPECT_TRUE(outcome->ranInsidePoll);
        EXPECT_EQ(outcome->error.status, 0);
        EXPECT_NE(outcome->error.message.find("refused"), std::string::npos)
            << outcome->error.message;
        EXPECT_TRUE(LoggedErrorContaining(outcome->error.message));
        EXPECT_EQ(rest.Pending(), 0u);
    }
    EXPECT_TRUE(LoggedErrorContaining("plain http is allowed only to this machine"));
}

TEST_F(CurlRestTest, QueryStaysOutOfMessagesAndLog) {
    ReplyServer server;
    RawPeer silent("", RawPeer::After::Hold);
    RawPeer garbage("garbage\r\n\r\n", RawPeer::After::Close);
    CurlRest rest(Options(std::chrono::seconds(1)));
    const std::string query = "?auth=SECRET-TOKEN&key=SECRET-KEY";
    const std::vector<std::string> urls = {
        "http://192.0.2.1/UserData/Android_x.json" + query,
        "http://user:SECRET-PASSWORD@192.0.2.1/" + query,
        server.Url("/status/404" + query),
        silent.Url("/x.json" + query),
        garbage.Url("/x.json" + query),
        "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/x.json" + query,
    };
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const std::string& url : urls) {
        outcomes.push_back(Send(rest, {"GET", url, "", {}}));
    }
    ASSERT_TRUE(Settle(rest, outcomes));
    for (const auto& outcome : outcomes) {
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(outcome->error.message.find("SECRET"), std::string::npos)
            << outcome->error.message;
    }
    ASSERT_FALSE(log_.All().empty());
    for (const LogLine& line : log_.All()) {
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
}

// The query is masked in libcurl's error text; a query that the mask itself contains (here "e")
// must still be masked once per copy and the failure reported, not masked over and over.
TEST_F(CurlRestTest, QueryFoundInItsOwnMaskIsMaskedOnce) {
    CurlRest rest(Options(std::chrono::seconds(1)));
    const auto outcome = Send(
        rest,
        {"GET", "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/x.json?e", "", {}});
    ASSERT_TRUE(Settle(rest, {outcome}));
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->error.status, 0);
    EXPECT_NE(outcome->error.message.find("[redacted]"), std::string::npos)
        << outcome->error.message;
}

}  // namespace
}  // namespace topten
