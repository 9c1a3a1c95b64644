// Passwords kept only as a slow, salted scrypt hash, so that a copied accounts file gives no
// password away cheaply.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topten::server {

// "scrypt$N$r$p$SALT$HASH" with salt and hash in base64url; nothing when hashing fails.
std::optional<std::string> HashPassword(std::string_view password);

// Whether `password` gives `stored`, compared in constant time; false for a malformed record.
bool VerifyPassword(std::string_view password, std::string_view stored);

// Takes as long as a verification, for a sign-in whose e-mail is not known.
void SpendVerificationTime(std::string_view password);

}  // namespace topten::server
