// Identity tokens: the signed id and refresh tokens that the sign-up hands out and the database
// checks on every request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace topten::server {

enum class TokenKind { Id, Refresh };

enum class TokenCheck { Valid, Malformed, Expired };

struct VerifiedToken {
    TokenCheck check = TokenCheck::Malformed;
    std::string uid;
    std::int64_t expiresMs = 0;  // an id token's expiry, in milliseconds since the epoch
    bool byCurrentKey = true;    // false: signed by a previous signing secret
};

// A secret that signs or verifies tokens. Its id ("kid" in the claims) is derived from the secret,
// so a token names the key that signed it without any file naming it.
struct SigningKey {
    std::string secret;
    std::int64_t verifiesUntilMs = INT64_MAX;  // a previous key serves until then
};

// A token is base64url(claims JSON) "." base64url(HMAC-SHA256 over kind and claims). Its times
// ("iat", "exp") count milliseconds, so an id token lives its whole lifetime whatever fraction of a
// second it was issued in. Id tokens expire after the lifetime; refresh tokens do not. Tokens are
// signed by the current key; the previous keys verify the tokens they signed (and those of
// servers before key ids, which carry none) until their grace period ends, so that the players'
// refresh tokens refresh into new ones after a rotation.
class TokenSigner {
  public:
    TokenSigner(std::string secret, std::int64_t idLifetimeSeconds);
    TokenSigner(SigningKey current, std::vector<SigningKey> previous,
                std::int64_t idLifetimeSeconds);

    std::string Issue(TokenKind kind, const std::string& uid, std::int64_t nowMs) const;
    VerifiedToken Verify(TokenKind kind, std::string_view token, std::int64_t nowMs) const;
    std::int64_t IdLifetime() const { return idLifetimeSeconds_; }

  private:
    struct Key {
        std::string id;
        std::string secret;
        std::int64_t verifiesUntilMs;
    };
    static std::string Signature(const Key& key, TokenKind kind, std::string_view claims);

    std::vector<Key> keys_;  // the current one first
    std::int64_t idLifetimeSeconds_;
};

// Id tokens already verified, kept until they expire, so that a request skips the HMAC and the
// claims of a token it has seen before.
class VerifiedIdTokens {
  public:
    explicit VerifiedIdTokens(const TokenSigner& signer) : signer_(signer) {}

    VerifiedToken Verify(const std::string& token, std::int64_t nowMs);

  private:
    static constexpr std::size_t kMaxKept = 20000;

    const TokenSigner& signer_;
    std::mutex mutex_;
    std::unordered_map<std::string, VerifiedToken> kept_;
};

}  // namespace topten::server
