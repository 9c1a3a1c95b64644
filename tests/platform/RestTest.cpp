// FakeRest and RestResponse: answers route by status, callbacks may send again, headers are
// found whatever their case.
#include <gtest/gtest.h>

#include "platform/Rest.h"

namespace topten {
namespace {

TEST(FakeRest, AnswersRouteByStatusAndCarryHeaders) {
    FakeRest rest;
    std::vector<std::string> seen;
    // Send only queues the request. All four wait until the test answers them, and exactly one of
    // the two callbacks runs for each.
    auto send = [&](const std::string& url) {
        rest.Send(
            {"GET", url, "", {}},
            [&seen](const RestResponse& r) {
                seen.push_back("ok " + r.body + " " + r.Header("ETag"));
            },
            [&seen](const RestError& e) {
                seen.push_back("fail " + std::to_string(e.status) + " " + e.message + " " + e.body);
            });
    };
    send("a");
    send("b");
    send("c");
    send("d");
    EXPECT_TRUE(rest.Respond({200, "{}", {{"etag", "tag1"}}}));
    // A status of 412 goes to the error callback, with the message "HTTP 412" made from the status
    // and the body passed along.
    EXPECT_TRUE(rest.Respond({412, "{\"error\":\"x\"}", {}}));
    // The last argument is a position among the waiting requests: "c" and "d" remain, so 1 picks
    // "d" and the following Succeed answers "c".
    EXPECT_TRUE(rest.Fail(0, "timed out", 1));  // "d", out of order
    EXPECT_TRUE(rest.Succeed("done"));
    EXPECT_FALSE(rest.Succeed("nobody waits"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ok {} tag1", "fail 412 HTTP 412 {\"error\":\"x\"}",
                                              "fail 0 timed out ", "ok done "}));
    EXPECT_EQ(rest.History().size(), 4u);
    EXPECT_EQ(rest.History()[3].url, "d");
}

TEST(FakeRest, ACallbackMaySendTheNextRequest) {
    FakeRest rest;
    int answered = 0;
    // The error callback calls send by reference, so send must outlive every pending request.
    std::function<void()> send = [&] {
        rest.Send(
            {"GET", "retry", "", {}}, [&](const RestResponse&) { ++answered; },
            [&](const RestError&) { send(); });
    };
    send();
    // The callback sends again from inside Fail; one pending request means the failed one is gone
    // and the new one was kept.
    rest.Fail(500, "server error");
    EXPECT_EQ(rest.Pending(), 1u);
    rest.Succeed("{}");
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(rest.Pending(), 0u);
}

}  // namespace
}  // namespace topten
