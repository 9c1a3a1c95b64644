// Files: whole reads, atomic writes that keep the old content on failure, set-aside copies.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "support/LogSearch.h"
#include "support/OtherUser.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

namespace fs = std::filesystem;

// Names of the files and folders directly inside the folder, without descending, so a leftover
// temporary file shows up in a comparison.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives entries in no specified order, so they are sorted to compare with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, WriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "data.txt";
    EXPECT_FALSE(ReadWholeFile(file));
    // The explicit length of 12 (5 + 1 + 6) keeps the zero byte and what follows; without it the
    // string would end at "first".
    ASSERT_TRUE(WriteFileAtomically(file, std::string("first\0binary", 12)));
    EXPECT_EQ(ReadWholeFile(file), std::string("first\0binary", 12));
    // Shorter than the old content, so any tail left from an overwrite in place would show.
    ASSERT_TRUE(WriteFileAtomically(file, "2"));
    EXPECT_EQ(ReadWholeFile(file), "2");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"data.txt"}));
    EXPECT_FALSE(ReadWholeFile(folder.Path()));  // a folder is not a file
}

// Absent, there but not readable, and not a file are three answers: only the first may be taken
// for a fresh start.
TEST(Files, ReadTellsAMissingFileFromAFolderAPipeAndAFile) {
    test::TempDirectory folder;
    fs::create_directory(folder.Path() / "folder");
    // A plain blocking open of a pipe for reading waits for a writer, and there is none here, so
    // ReadFile has to give its answer without waiting for one.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "file", "bytes"));
    struct Case {
        const char* name;
        FileRead::Outcome outcome;
        const char* reason;
    };
    // A missing parent folder counts as absent too, just like a missing file. The reason is filled
    // only for the two entries that exist but are not files.
    for (const Case& c : {Case{"missing", FileRead::Outcome::Absent, ""},
                          Case{"missing/below", FileRead::Outcome::Absent, ""},
                          Case{"folder", FileRead::Outcome::NotAFile, "is a folder"},
                          Case{"pipe", FileRead::Outcome::NotAFile, "is not a regular file"},
                          Case{"file", FileRead::Outcome::Read, ""}}) {
        SCOPED_TRACE(c.name);
        const FileRead read = ReadFile(folder.Path() / c.name);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.bytes, c.outcome == FileRead::Outcome::Read ? "bytes" : "");
    }
}

TEST(Files, AFileThatMayNotBeReadIsUnreadableWithTheSystemsReason) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "userData.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "progress"));
    // Mode 0200 leaves only the owner's write permission, so an ordinary user cannot read the
    // file.
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    // The result comes back as a single int, so both checks are folded into it: 1 if outcome and
    // reason match, 2 if not. An empty optional means the function could not be run as another
    // user.
    const std::optional<int> outcome = test::RunAsOtherUser([&file] {
        const FileRead read = ReadFile(file);
        return read.outcome == FileRead::Outcome::Unreadable &&
                       read.reason == "cannot be read: Permission denied"
                   ? 1
                   : 2;
    });
    if (!outcome) {
        GTEST_SKIP() << "cannot run as another user here, and the owner reads any file as root";
    }
    EXPECT_EQ(*outcome, 1);
}

// A folder that is not empty stands where the file belongs. It must be moved with its content,
// which frees the name: writing is allowed, and a second read finds the file absent.
TEST(Files, ReadingForLoadSetsAnUnreadableFileAsideAndSaysSo) {
    test::TempDirectory folder;
    fs::create_directories(folder.Path() / "prefs.json" / "inside");
    const DataFileRead read = ReadDataFile(folder.Path() / "prefs.json", "stamp");
    EXPECT_TRUE(read.mayWrite);
    EXPECT_EQ(read.Explanation(), " is a folder; set aside as prefs.json.unreadable-stamp");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "prefs.json.unreadable-stamp" / "inside"));
    EXPECT_TRUE(ReadDataFile(folder.Path() / "prefs.json", "stamp").file.absent());
}

TEST(Files, AWriteThatFailsMidwayKeepsTheOldContent) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "old content"));

    // A file size limit makes the write itself fail part way, like a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the code can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, because a process without privileges may raise it again up
    // to the unchanged hard limit. 8192 bytes against 1024 make the write fail after a part has
    // fitted.
    limited.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string error;
    const bool written = WriteFileAtomically(file, std::string(8192, 'x'), &error);
    // The limit and the handler apply to the whole process, so both are restored before the
    // checks, which may themselves write output.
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
    // The missing parent folder is not created on the way, as the listing at the end shows.
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "missing" / "data.txt", "x", &error));
    EXPECT_FALSE(error.empty());
    // The inner folder keeps "busy" from being empty, so a rename cannot replace it. The failed
    // write must also leave no temporary file beside it.
    fs::create_directories(folder.Path() / "busy" / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "busy", "x", &error));
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"busy"}));
}

// Both rounds use the same stamp, so the second copy meets a name already taken and gets the
// suffix "-2". The first copy must still hold "one".
TEST(Files, SetAsideNeverReplacesAnEarlierCopy) {
    test::TempDirectory folder;
    const fs::path file = folder.Path() / "prefs.json";
    for (const char* content : {"one", "two"}) {
        ASSERT_TRUE(WriteFileAtomically(file, content));
        // Moves the file away, so the next round writes it anew and the final call finds nothing
        // to move.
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
    // Only the second and third names end in ".tmp-" and six characters, which makes the two
    // removals expected in the log. "notes.tmp-12" has just two characters there and stays.
    for (const char* name : {"userData.txt", "userData.txt.tmp-Ab12Cd", "prefs.json.tmp-000000",
                             "notes.tmp-12", "userData.txt.unreadable-20261223T091500"}) {
        ASSERT_TRUE(WriteFileAtomically(folder.Path() / name, "x"));
    }
    // The name fits the pattern, but this is a folder, so it must stay.
    fs::create_directory(folder.Path() / "album.tmp-abcdef");
    {
        EngineOptions options;
        options.dataDirectory = folder.Path();
        options.consoleLog = false;
        // The log is checked straight after construction with no frame run, so the removal must
        // happen in the constructor. The block ends the engine's life before the folder is listed.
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
