// Log: lines kept in order with their level; Take empties only the pending buffer.
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace topten {
namespace {

// Errors go to stderr with an "[error] " prefix while plain lines go bare to stdout, so both
// streams are captured before the first line is logged.
TEST(Log, KeepsLinesForTakeAndAll) {
    Log log;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    log.Plain("User data loaded");
    log.Error("Download failed 404");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "User data loaded\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] Download failed 404\n");

    auto taken = log.Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].level, LogLevel::Error);
    EXPECT_EQ(taken[1].text, "Download failed 404");
    log.SetConsole(false);
    log.Plain("quiet");
    // The first Take already handed over two lines, so only "quiet" is pending, while All still
    // counts 2 + 1 = 3.
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_EQ(log.All().size(), 3u);
}

TEST(Log, CutsALongLineAtACharacterBoundaryAndSaysHowMuchIsLeftOut) {
    Log log(false);
    const std::string prefix(Log::kMaxLineBytes - 1, 'a');
    // The two-byte é starts on the last byte allowed, so it is dropped whole and counted in the 2
    // + 1000000 bytes left out.
    log.Plain(prefix + "\u00e9" + std::string(1000000, 'b'));
    const std::string& line = log.All().back().text;
    EXPECT_EQ(line, prefix + "... (" + std::to_string(2 + 1000000) + " more bytes)");
    log.Plain(std::string(Log::kMaxLineBytes, 'c'));
    EXPECT_EQ(log.All().back().text, std::string(Log::kMaxLineBytes, 'c'));
}

}  // namespace
}  // namespace topten
