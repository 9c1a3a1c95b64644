// SigningKeys: rotation and loading of the signing secrets.
#include "SigningKeys.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "Secrets.h"

namespace topten::server {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24LL * 3600 * 1000;

std::optional<std::int64_t> ModifiedMs(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000 +
           status.st_mtim.tv_nsec / 1000000;
}

}  // namespace

std::optional<SigningKeys> LoadSigningKeys(const std::filesystem::path& dataDir, bool rotate,
                                           std::int64_t previousDays, std::string& error) {
    const auto currentFile = dataDir / "signing-secret";
    const auto previousFile = dataDir / "previous-signing-secret";
    std::error_code ignored;
    if (rotate && std::filesystem::exists(currentFile, ignored)) {
        // The rename keeps the file (and its mode); its time becomes the rotation's.
        if (std::rename(currentFile.c_str(), previousFile.c_str()) != 0 ||
            utimensat(AT_FDCWD, previousFile.c_str(), nullptr, 0) != 0) {
            error = previousFile.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    const auto current = LoadOrCreateSecret(currentFile, error);
    if (!current) {
        return std::nullopt;
    }
    SigningKeys keys{{*current}, {}};
    if (std::filesystem::exists(previousFile, ignored)) {
        const auto previous = LoadOrCreateSecret(previousFile, error);
        const auto rotatedMs = ModifiedMs(previousFile);
        if (!previous || !rotatedMs) {
            return std::nullopt;
        }
        keys.previous.push_back({*previous, *rotatedMs + previousDays * kMillisecondsPerDay});
    }
    return keys;
}

}  // namespace topten::server
