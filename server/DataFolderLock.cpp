// DataFolderLock: an exclusive flock on DIR/lock.
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace topten::server {

// Opens the lock file, creating it if needed, and tries to lock it exclusively. On success the
// descriptor passes to the returned object, whose destructor closes it and so releases the lock;
// the file itself stays behind.
std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                   Outcome& outcome, std::string& problem) {
    const std::filesystem::path file = folder / "lock";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        outcome = Outcome::Failed;
        problem = file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int cause = errno;
        close(fd);
        outcome = cause == EWOULDBLOCK ? Outcome::InUse : Outcome::Failed;
        problem = outcome == Outcome::InUse
                      ? "the data folder " + folder.string() + " is in use by another topten-server"
                      : file.string() + ": " + std::strerror(cause);
        return std::nullopt;
    }
    outcome = Outcome::Held;
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    // Marks the moved-from object as empty, so that its destructor does not close the descriptor
    // the new one now owns.
    other.fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace topten::server
