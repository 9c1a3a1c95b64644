// Files: whole reads, atomic writes that keep the old content on failure, set-aside copies.
#include <sys/resource.h>

#include <csignal>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "support/LogSearch.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, WriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "data.txt";
    EXPECT_FALSE(ReadWholeFile(file));
    ASSERT_TRUE(WriteFileAtomically(file, std::string("first\0binary", 12)));
    EXPECT_EQ(ReadWholeFile(file), std::string("first\0binary", 12));
    ASSERT_TRUE(WriteFileAtomically(file, "2"));
    EXPECT_EQ(ReadWholeFile(file), "2");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"data.txt"}));
    EXPECT_FALSE(ReadWholeFile(folder.Path()));  // a folder is not a file
}

TEST(Files, AWriteThatFailsMidwayKeepsTheOldContent) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "old content"));

    // A file size limit makes the write itself fail part way, like a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string error;
    const bool written = WriteFileAtomically(file, std::string(8192, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(file), "old content");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"data.txt"}));
}

TEST(Files, WriteIntoAMissingFolderOrOverAFolderFails) {
    test::TempDirectory folder;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x", &error));
    EXPECT_FALSE(error.empty());
    fs::create_directories(folder.Path() / "busy" / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "busy", "x", &error));
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"busy"}));
}

TEST(Files, SetAsideNeverReplacesAnEarlierCopy) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "prefs.json";
    for (const char* content : {"one", "two"}) {
        ASSERT_TRUE(WriteFileAtomically(file, content));
        ASSERT_TRUE(SetAsideUnreadable(file, "stamp"));
    }
    EXPECT_EQ(
        FolderEntries(folder.Path()),
        (std::vector<std::string>{"prefs.json.unreadable-stamp", "prefs.json.unreadable-stamp-2"}));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "prefs.json.unreadable-stamp"), "one");
    EXPECT_FALSE(SetAsideUnreadable(file, "stamp"));  // nothing left to move
}

// What a save killed between creating its temporary file and the rename leaves behind goes at the
// next start; files that only look alike stay.
TEST(Files, AStartRemovesTheTemporaryFilesOfInterruptedSaves) {
    test::TempDirectory folder;
    for (const char* name : {"userData.txt", "userData.txt.tmp-Ab12Cd", "prefs.json.tmp-000000",
                             "notes.tmp-12", "userData.txt.unreadable-20261223T091500"}) {
        ASSERT_TRUE(WriteFileAtomically(folder.Path() / name, "x"));
    }
    fs::create_directory(folder.Path() / "album.tmp-abcdef");
    {
        EngineOptions options;
        options.dataDirectory = folder.Path();
        options.consoleLog = false;
        Engine engine(std::move(options));
        EXPECT_TRUE(test::Logged(engine.log(), LogLevel::Plain,
                                 "Removed 2 temporary file(s) of an interrupted save"));
    }
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"album.tmp-abcdef", "notes.tmp-12", "userData.txt",
                                        "userData.txt.unreadable-20261223T091500"}));
}

}  // namespace
}  // namespace topten
