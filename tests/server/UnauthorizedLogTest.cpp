// The count of 401 replies in the log: one line a minute while they come, nothing for others.
#include <gtest/gtest.h>

#include <sstream>

#include "UnauthorizedLog.h"

namespace topten::server {
namespace {

// Feeds the log made-up times, so that minutes pass without waiting, and compares what it has
// written after each step. Replies with the default status are mixed in to show that they are not
// counted.
TEST(UnauthorizedLogTest, CountsThe401RepliesOfEachMinute) {
    std::ostringstream out;
    UnauthorizedLog log(out);
    const auto start = UnauthorizedLog::Clock::time_point{} + std::chrono::hours(1);
    HttpResponse denied;
    denied.status = 401;
    HttpResponse served;
    for (int i = 0; i < 3; ++i) {
        log.Note(denied, start + std::chrono::seconds(i));
        log.Note(served, start + std::chrono::seconds(i));
    }
    EXPECT_EQ(out.str(), "") << "told once its minute is over";
    log.Note(denied, start + std::chrono::seconds(61));
    EXPECT_EQ(out.str(),
              "topten-server: answered 3 requests with 401 in the last minute (no token, an "
              "expired or foreign one, or access refused)\n");
    // The reply at 61 s was not among the 3 already told; it began the next count, which this
    // later reply brings out as 1.
    log.Note(denied, start + std::chrono::seconds(200));
    EXPECT_NE(out.str().find("answered 1 request with 401"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace topten::server
