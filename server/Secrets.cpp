// Secret files beside the database: creation and checked reading.
#include "Secrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Crypto.h"

namespace topten::server {

namespace {

// Loads a secret from its file, first making one with random content if the file doesn't exist.
// Creation never hands its secret back directly: the file is opened again afterwards, so starts
// that race each other all read the one that was linked first. The checks on file type,
// permissions and length therefore apply to new and old files alike. On failure the caller gets no
// value and a message in the error string.
constexpr std::size_t kSecretBytes = 32;

std::string SystemError(const std::filesystem::path& file, const char* what) {
    return file.string() + ": " + what + ": " + std::strerror(errno);
}

// A write may take only part of the text, so the loop resumes at the offset reached; an
// interrupted call is repeated.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const auto count = write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Writes a fresh secret to a temporary file and links it into place, so the secret file is either
// absent or complete; a secret created meanwhile by another start wins.
bool CreateSecret(const std::filesystem::path& file, std::string& error) {
    const std::string secret = RandomBytes(kSecretBytes);
    if (secret.size() != kSecretBytes) {
        error = file.string() + ": no random bytes available";
        return false;
    }
    const auto temporary = file.string() + ".new-" + std::to_string(getpid());
    // The process id in the name keeps simultaneous starts apart, and O_EXCL refuses to reuse an
    // existing file. Mode 0600 is what the permission check on loading demands.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = SystemError(temporary, "create");
        return false;
    }
    // The data is flushed before the link, so the final name can't appear ahead of its content
    // after a crash.
    const bool written = WriteAll(fd, Hex(secret) + "\n") && fsync(fd) == 0;
    close(fd);
    // Unlike a rename, link never replaces an existing file; EEXIST means another start was first,
    // which counts as success.
    const bool linked = written && (link(temporary.c_str(), file.c_str()) == 0 || errno == EEXIST);
    if (!linked) {
        error = SystemError(file, "write");
    }
    // Removes only the temporary name; once linked, the content lives on under the final one.
    unlink(temporary.c_str());
    if (linked) {
        // Flushing the directory makes the new name itself last through a crash. A bare file name
        // has no parent path, so "." stands in. A failure here is ignored.
        const auto directory = file.parent_path().empty() ? "." : file.parent_path().string();
        const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            fsync(dirFd);
            close(dirFd);
        }
    }
    return linked;
}

}  // namespace

std::optional<std::string> LoadOrCreateSecret(const std::filesystem::path& file,
                                              std::string& error) {
    int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Only a missing file leads to creation; one that exists but can't be opened is reported, as
    // is a symbolic link, which O_NOFOLLOW rejects.
    if (fd < 0 && errno == ENOENT) {
        if (!CreateSecret(file, error)) {
            return std::nullopt;
        }
        fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        error = SystemError(file, "open");
        return std::nullopt;
    }
    struct stat status {};
    // Checks the open descriptor, not the path, so the file tested is the file read. Mode 0640
    // leaves 040 after the mask and is refused; 0600 leaves 0.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & 077) != 0) {
        close(fd);
        error = file.string() + ": must be a regular file only its owner can read (chmod 600)";
        return std::nullopt;
    }
    std::string text;
    char buffer[256];
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            if (errno == EINTR)
                continue;
            close(fd);
            error = SystemError(file, "read");
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    // Drops the newline written at creation or by an editor; leading blanks stay part of the
    // secret.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    // Measured after trimming. A created secret has 64 characters, two hex digits for each of 32
    // bytes, and is returned as that text, not decoded.
    if (text.size() < 16) {
        error = file.string() + ": the secret must be at least 16 characters";
        return std::nullopt;
    }
    return text;
}

}  // namespace topten::server
