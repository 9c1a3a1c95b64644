// Files: whole-file reads, atomic writes (temporary file, fsync, rename, folder fsync), and
// setting unreadable files aside.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace topten {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failing call, before anything else can change it. The
// constant false lets a caller report and return in one statement, and a null `error` just drops
// the text.
bool Fail(std::string* error, const std::string& what) {
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
    return false;
}

// write may take only part of the data, so each turn goes on from `written`: if 4096 of 10000
// bytes were taken, the next call offers the remaining 5904. Empty content succeeds without a
// write.
bool WriteAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of zero bytes sets no errno; EIO gives the caller's message a reason instead
            // of a leftover one.
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder's entries, not the file's data, so syncing the file alone would not
// make the new name last through a power cut.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

FileRead ReadFile(const fs::path& file) {
    const auto failed = [](FileRead::Outcome outcome, std::string reason) {
        return FileRead{outcome, "", std::move(reason)};
    };
    // Takes its reason from errno when called, so the error paths below build the result before
    // they close the descriptor.
    const auto cannotRead = [&failed] {
        return failed(FileRead::Outcome::Unreadable,
                      std::string("cannot be read: ") + std::strerror(errno));
    };
    // Not blocking: a pipe in the file's place must not hang the game.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so no such file can exist; it
        // counts as absent, not as data that must be kept.
        if (errno == ENOENT || errno == ENOTDIR) {
            return failed(FileRead::Outcome::Absent, "");
        }
        if (errno == EISDIR) {
            return failed(FileRead::Outcome::NotAFile, "is a folder");
        }
        return cannotRead();
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        FileRead result = cannotRead();
        ::close(fd);
        return result;
    }
    // Checked on the open descriptor, so it describes the very thing that would be read. Opening a
    // folder read-only can succeed, so the EISDIR case above does not catch every folder.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(FileRead::Outcome::NotAFile,
                      S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file");
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            FileRead result = cannotRead();
            ::close(fd);
            return result;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {FileRead::Outcome::Read, std::move(bytes), ""};
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    FileRead result = ReadFile(file);
    if (!result.read()) {
        return std::nullopt;
    }
    return std::move(result.bytes);
}

bool WriteFileAtomically(const fs::path& file, const std::string& content, std::string* error) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // mkstemp overwrites the X's in place, so `temp` then holds the real name for the rename and
    // unlink. RemoveInterruptedWrites recognises leftovers by this pattern; change both together.
    std::string temp = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return Fail(error, "cannot create a temporary file in " + folder.string());
    }
    // Player data and the identity are the player's alone, whatever the umask says.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close stands first so that it also runs after a failed write; behind a false `ok`, && would
    // skip it and leak the descriptor.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        errno = savedErrno;
        Fail(error, "cannot write " + temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Fail(error, "cannot replace " + file.string());
        ::unlink(temp.c_str());
        return false;
    }
    // False from here on does not mean that the old content is still there.
    if (!SyncFolder(folder)) {
        // The new content is in place; only its survival of a power cut is uncertain.
        return Fail(error, "cannot sync folder " + folder.string());
    }
    return true;
}

int RemoveInterruptedWrites(const fs::path& folder) {
    constexpr std::string_view kMarker = ".tmp-";
    constexpr std::size_t kUniqueChars = 6;  // mkstemp's XXXXXX
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "prefs.json.tmp-a1B2c3" the marker is at 10 and 21 - 10 - 5 leaves 6 characters, a
        // match. A marker at 0 has no file name before it and is skipped.
        const std::size_t at = name.rfind(kMarker);
        if (at == std::string::npos || at == 0 ||
            name.size() - at - kMarker.size() != kUniqueChars || !it->is_regular_file(ec)) {
            continue;
        }
        std::error_code removeError;
        removed += fs::remove(it->path(), removeError) ? 1 : 0;
    }
    return removed;
}

std::optional<fs::path> SetAsideUnreadable(const fs::path& file, const std::string& stamp) {
    // Never replaces an earlier set-aside copy: a numbered suffix keeps both.
    const std::string base = file.filename().string() + ".unreadable-" + stamp;
    std::error_code ec;
    fs::path target = file.parent_path() / base;
    // If the plain name is taken, "-2" is tried, then "-3", and so on, because rename would
    // silently replace an existing file.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = file.parent_path() / (base + "-" + std::to_string(n));
    }
    fs::rename(file, target, ec);
    if (ec) {
        return std::nullopt;
    }
    return target;
}

std::string DataFileRead::Explanation() const {
    if (!file.unreadable()) {
        return "";
    }
    return " " + file.reason + "; " +
           (setAsideAs ? "set aside as " + setAsideAs->filename().string()
                       : std::string("it could not be set aside"));
}

DataFileRead ReadDataFile(const fs::path& file, const std::string& stamp) {
    DataFileRead result{ReadFile(file), std::nullopt, true};
    // Covers a folder or pipe in the file's place too. Once it is moved, the path is free and
    // writing is allowed; an absent file keeps `mayWrite` true, as there is nothing to lose.
    if (result.file.unreadable()) {
        result.setAsideAs = SetAsideUnreadable(file, stamp);
        result.mayWrite = result.setAsideAs.has_value();
    }
    return result;
}

}  // namespace topten
