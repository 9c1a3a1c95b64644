// SigningKeys: the token-signing secrets of a data folder. DIR/signing-secret is the current one
// (made at the first start); DIR/previous-signing-secret is the one before the last rotation,
// which verifies for a grace period counted from the rotation (the file's modification time).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Tokens.h"

namespace topten::server {

struct SigningKeys {
    SigningKey current;
    std::vector<SigningKey> previous;
};

// With `rotate`, the current secret first becomes the previous one (replacing an older previous)
// and a new current one is made. Nothing, with `error` set, when a file cannot be made or read.
std::optional<SigningKeys> LoadSigningKeys(const std::filesystem::path& dataDir, bool rotate,
                                           std::int64_t previousDays, std::string& error);

}  // namespace topten::server
