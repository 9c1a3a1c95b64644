// The server's hold on its data folder and its log's start and stop lines: a second server on a
// folder in use is refused with status 2 naming the folder, and starts once the first has gone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DataFolderTest, ASecondServerOnAFolderInUseIsRefusedAndTheFirstLogsItsStartAndStop) {
    TempDirectory dir;
    const auto data = dir.Path() / "data";
    const auto firstLog = dir.Path() / "first.log";
    const auto secondLog = dir.Path() / "second.log";
    {
        ServerProcess first(data, {}, firstLog);
        ASSERT_TRUE(first.Started());
        {
            ServerProcess second(data, {}, secondLog);
            EXPECT_FALSE(second.Started());
            EXPECT_EQ(second.WaitExit(), 2);
        }
        EXPECT_NE(ReadAll(secondLog).find(data.string() + " is in use"), std::string::npos)
            << ReadAll(secondLog);
        EXPECT_EQ(Api(first.Url()).Get(At("", first.AdminSecret())).status, 200)
            << "the first serves on";
        first.Terminate();
        EXPECT_EQ(first.WaitExit(), 0);
    }
    const std::string log = ReadAll(firstLog);
    EXPECT_NE(log.find("topten-server: started on http://127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("topten-server: stopped\n"), std::string::npos) << log;

    ServerProcess again(data);
    EXPECT_TRUE(again.Started()) << "the lock went with the first server";
}

}  // namespace
}  // namespace topten::server::test
