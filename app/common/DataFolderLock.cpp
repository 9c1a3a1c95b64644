// DataFolderLock: flock on the folder itself, so no lock file is left behind in it.
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace topten {

// Opens the folder and puts an exclusive flock on the descriptor, which the returned object then
// owns. The lock lasts as long as that descriptor, so the destructor only has to close it.
std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return nullptr;
    };
    std::error_code ec;
    // A failure here is not reported by itself: the open below then fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return fail("cannot open the data folder " + folder.string() + ": " + std::strerror(errno));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other game.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            return fail("the data folder " + folder.string() +
                        " is in use by another running game; close that one first, or start "
                        "this one with another --data-dir");
        }
        return fail("cannot lock the data folder " + folder.string() + ": " +
                    std::strerror(reason));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace topten
