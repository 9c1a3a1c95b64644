// Log: lines kept in order with their level, the last ones only; Take hands each line out once.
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

TEST(Log, KeepsTheLastLinesAndTakeSaysHowManyWereLetGo) {
    Log log(false);
    const auto logLines = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            log.Plain("line " + std::to_string(i));
        }
    };
    logLines(0, 10);
    std::uint64_t dropped = 99;
    EXPECT_EQ(log.Take(&dropped).size(), 10u);
    EXPECT_EQ(dropped, 0u);

    // 10 taken, then a flood: of the lines not yet taken, the oldest 5 are let go.
    logLines(10, Log::kKeptLines + 5);
    EXPECT_EQ(log.All().size(), Log::kKeptLines);
    EXPECT_EQ(log.All().front().text, "line 15");
    EXPECT_EQ(log.FirstKept(), 15u);
    EXPECT_EQ(log.Written(), Log::kKeptLines + 15);
    const auto taken = log.Take(&dropped);
    EXPECT_EQ(dropped, 5u);
    ASSERT_EQ(taken.size(), Log::kKeptLines);
    EXPECT_EQ(taken.front().text, "line 15");
    EXPECT_EQ(taken.back().text, "line " + std::to_string(Log::kKeptLines + 14));

    // Nothing new: nothing taken, nothing dropped; then only what came after the last take.
    EXPECT_TRUE(log.Take(&dropped).empty());
    EXPECT_EQ(dropped, 0u);
    logLines(0, 3);
    EXPECT_EQ(log.Take(&dropped).size(), 3u);
    EXPECT_EQ(dropped, 0u);
    EXPECT_EQ(log.All().size(), Log::kKeptLines);
}

}  // namespace
}  // namespace topten
