// Secret files beside the database (the token-signing secret, the admin secret): created once
// with owner-only access, refused when others can read them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace topten::server {

// The secret stored in `file`, creating it with a fresh random value when it does not exist.
// Nothing, with `error` set, when it cannot be made or is open to other users.
std::optional<std::string> LoadOrCreateSecret(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace topten::server
