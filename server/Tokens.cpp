// Identity tokens: signing and checking of id and refresh tokens.
#include "Tokens.h"

#include <nlohmann/json.hpp>

#include "Crypto.h"

namespace topten::server {

namespace {

// The tag is part of the signed text, so a refresh token presented as an id token fails the
// signature check.
std::string_view KindTag(TokenKind kind) {
    return kind == TokenKind::Id ? "id" : "refresh";
}

// Enough of the secret's hash to tell keys apart; it says nothing about the secret.
std::string KeyId(const std::string& secret) {
    return Base64Url(HmacSha256(secret, "topten key id")).substr(0, 12);
}

}  // namespace

TokenSigner::TokenSigner(std::string secret, std::int64_t idLifetimeSeconds)
    : TokenSigner(SigningKey{std::move(secret)}, {}, idLifetimeSeconds) {}

TokenSigner::TokenSigner(SigningKey current, std::vector<SigningKey> previous,
                         std::int64_t idLifetimeSeconds)
    : idLifetimeSeconds_(idLifetimeSeconds) {
    // The current key must go in first: Issue signs with the front key and Verify compares against
    // it. The id is computed before the secret is moved away, as braces evaluate left to right.
    keys_.push_back({KeyId(current.secret), std::move(current.secret), INT64_MAX});
    for (SigningKey& key : previous) {
        keys_.push_back({KeyId(key.secret), std::move(key.secret), key.verifiesUntilMs});
    }
}

// Signs the encoded claims rather than the JSON, so Verify can check the received text as it
// stands without rebuilding it.
std::string TokenSigner::Signature(const Key& key, TokenKind kind, std::string_view claims) {
    std::string signed_text(KindTag(kind));
    signed_text += '.';
    signed_text += claims;
    return Base64Url(HmacSha256(key.secret, signed_text));
}

std::string TokenSigner::Issue(TokenKind kind, const std::string& uid, std::int64_t nowMs) const {
    nlohmann::json claims = {{"uid", uid}, {"iat", nowMs}, {"kid", keys_.front().id}};
    if (kind == TokenKind::Id) {
        // With a lifetime of 3600 s, a token issued at 1,000,000 ms expires at 4,600,000 ms.
        claims["exp"] = nowMs + idLifetimeSeconds_ * 1000;
    }
    const std::string encoded = Base64Url(claims.dump());
    return encoded + "." + Signature(keys_.front(), kind, encoded);
}

VerifiedToken TokenSigner::Verify(TokenKind kind, std::string_view token,
                                  std::int64_t nowMs) const {
    const auto dot = token.find('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    const std::string_view encoded = token.substr(0, dot);
    const auto text = FromBase64Url(encoded);
    if (!text) {
        return {};
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the is_object test below
    // turns into Malformed.
    const auto claims = nlohmann::json::parse(*text, nullptr, false);
    if (!claims.is_object() || !claims.contains("uid") || !claims["uid"].is_string()) {
        return {};
    }
    // The key id only picks the key; nothing of the claims counts before the signature does.
    const auto kid = claims.find("kid");
    const bool named = kid != claims.end() && kid->is_string();
    const Key* signer = nullptr;
    for (const Key& key : keys_) {
        // A token without a key id is tried against every key still in its period. The deadline is
        // exclusive: at exactly verifiesUntilMs the key no longer serves.
        if ((named && key.id != kid->get<std::string>()) || nowMs >= key.verifiesUntilMs) {
            continue;
        }
        if (ConstantTimeEqual(token.substr(dot + 1), Signature(key, kind, encoded))) {
            signer = &key;
            break;
        }
    }
    if (signer == nullptr) {
        return {};
    }
    const bool byCurrentKey = signer == &keys_.front();
    if (kind == TokenKind::Id) {
        const auto exp = claims.find("exp");
        if (exp == claims.end() || !exp->is_number_integer()) {
            return {};
        }
        // Reached only after the signature matched, so Expired is told of genuine tokens alone; a
        // forged one stays Malformed whatever its expiry says.
        if (nowMs >= exp->get<std::int64_t>()) {
            return {TokenCheck::Expired, {}};
        }
        return {TokenCheck::Valid, claims["uid"].get<std::string>(), exp->get<std::int64_t>(),
                byCurrentKey};
    }
    return {TokenCheck::Valid, claims["uid"].get<std::string>(), 0, byCurrentKey};
}

// The lock is not held during the signature check, so two threads may verify the same new token at
// once; emplace then keeps the first result. Only Valid results are stored, so unusable tokens
// take no room.
VerifiedToken VerifiedIdTokens::Verify(const std::string& token, std::int64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        const auto found = kept_.find(token);
        if (found != kept_.end()) {
            if (nowMs < found->second.expiresMs) {
                return found->second;
            }
            kept_.erase(found);
            return {TokenCheck::Expired, {}};
        }
    }
    auto verified = signer_.Verify(TokenKind::Id, token, nowMs);
    if (verified.check == TokenCheck::Valid) {
        std::lock_guard lock(mutex_);
        // Emptying the whole table needs no record of age or use; a dropped token merely goes
        // through the signer again on its next request.
        if (kept_.size() >= kMaxKept) {
            kept_.clear();
        }
        kept_.emplace(token, verified);
    }
    return verified;
}

}  // namespace topten::server
