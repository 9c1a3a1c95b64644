// An atomic file write on a system call that fails at each of its steps - making the temporary
// file, writing it (short of space), syncing it, closing it, renaming it over the old one - leaves
// the previous file as it was and no temporary file behind; the next write goes through. The
// test program is linked with the calls wrapped (-Wl,--wrap=...), so the shipped code has no seam.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "support/TempDirectory.h"

namespace {

enum class Call { MakeTemp, Write, Sync, Close, Rename };

// The call to fail next, while a test has armed it.
std::optional<Call>& Failing() {
    static std::optional<Call> failing;
    return failing;
}

bool Strikes(Call call) {
    if (Failing() != call) {
        return false;
    }
    Failing().reset();
    return true;
}

}  // namespace

extern "C" {
int __real_mkstemp(char* pattern);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_mkstemp(char* pattern) {
    if (Strikes(Call::MakeTemp)) {
        errno = EACCES;
        return -1;
    }
    return __real_mkstemp(pattern);
}
ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (Strikes(Call::Write)) {
        errno = ENOSPC;
        return -1;
    }
    return __real_write(fd, data, size);
}
int __wrap_fsync(int fd) {
    if (Strikes(Call::Sync)) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(fd);
}
int __wrap_close(int fd) {
    if (Strikes(Call::Close)) {
        __real_close(fd);  // the descriptor goes; the close reports the deferred write error
        errno = EIO;
        return -1;
    }
    return __real_close(fd);
}
int __wrap_rename(const char* from, const char* to) {
    if (Strikes(Call::Rename)) {
        errno = EXDEV;
        return -1;
    }
    return __real_rename(from, to);
}
}

namespace topten {
namespace {

std::string Content(const std::filesystem::path& file) {
    return ReadWholeFile(file).value_or("<unreadable>");
}

TEST(AtomicWriteFault, AFailedStepLeavesThePreviousFileAndNoTemporaryOne) {
    const struct {
        const char* what;
        Call call;
    } cases[] = {
        {"the temporary file cannot be made", Call::MakeTemp},
        {"the disk is full", Call::Write},
        {"the sync fails", Call::Sync},
        {"the close reports an error", Call::Close},
        {"the rename fails", Call::Rename},
    };
    for (const auto& [what, call] : cases) {
        SCOPED_TRACE(what);
        test::TempDirectory dir;
        const auto file = dir.Path() / "userData.txt";
        ASSERT_TRUE(WriteFileAtomically(file, R"({"coins": 20})"));
        Failing() = call;
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(file, R"({"coins": 99})", &error));
        EXPECT_FALSE(Failing().has_value()) << "the step was never taken";
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Content(file), R"({"coins": 20})");
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << "a temporary file was left";
        EXPECT_TRUE(WriteFileAtomically(file, R"({"coins": 21})"));
        EXPECT_EQ(Content(file), R"({"coins": 21})");
    }
}

}  // namespace
}  // namespace topten
