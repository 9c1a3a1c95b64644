// Hashing, signing, encoding and randomness for the server, on OpenSSL.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace topten::server {

// Bytes from the operating system's secure generator; empty when it fails.
std::string RandomBytes(std::size_t count);

std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
bool ConstantTimeEqual(std::string_view a, std::string_view b);

std::string Base64(std::string_view bytes);     // standard alphabet, padded
std::string Base64Url(std::string_view bytes);  // URL alphabet, unpadded
std::optional<std::string> FromBase64Url(std::string_view text);
std::string Hex(std::string_view bytes);

}  // namespace topten::server
