// Identity tokens: the signed id and refresh tokens that the sign-up hands out and the database
// checks on every request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace topten::server {

enum class TokenKind { Id, Refresh };

enum class TokenCheck { Valid, Malformed, Expired };

struct VerifiedToken {
    TokenCheck check = TokenCheck::Malformed;
    std::string uid;
};

// A token is base64url(claims JSON) "." base64url(HMAC-SHA256 over kind and claims). Id tokens
// expire after the lifetime; refresh tokens do not.
class TokenSigner {
  public:
    TokenSigner(std::string secret, std::int64_t idLifetimeSeconds);

    std::string Issue(TokenKind kind, const std::string& uid, std::int64_t now) const;
    VerifiedToken Verify(TokenKind kind, std::string_view token, std::int64_t now) const;
    std::int64_t IdLifetime() const { return idLifetime_; }

  private:
    std::string Signature(TokenKind kind, std::string_view claims) const;

    std::string secret_;
    std::int64_t idLifetime_;
};

}  // namespace topten::server
