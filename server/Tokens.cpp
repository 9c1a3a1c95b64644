// Identity tokens: signing and checking of id and refresh tokens.
#include "Tokens.h"

#include <nlohmann/json.hpp>

#include "Crypto.h"

namespace topten::server {

namespace {

std::string_view KindTag(TokenKind kind) {
    return kind == TokenKind::Id ? "id" : "refresh";
}

}  // namespace

TokenSigner::TokenSigner(std::string secret, std::int64_t idLifetimeSeconds)
    : secret_(std::move(secret)), idLifetimeSeconds_(idLifetimeSeconds) {}

std::string TokenSigner::Signature(TokenKind kind, std::string_view claims) const {
    std::string signed_text(KindTag(kind));
    signed_text += '.';
    signed_text += claims;
    return Base64Url(HmacSha256(secret_, signed_text));
}

std::string TokenSigner::Issue(TokenKind kind, const std::string& uid, std::int64_t nowMs) const {
    nlohmann::json claims = {{"uid", uid}, {"iat", nowMs}};
    if (kind == TokenKind::Id) {
        claims["exp"] = nowMs + idLifetimeSeconds_ * 1000;
    }
    const std::string encoded = Base64Url(claims.dump());
    return encoded + "." + Signature(kind, encoded);
}

VerifiedToken TokenSigner::Verify(TokenKind kind, std::string_view token,
                                  std::int64_t nowMs) const {
    const auto dot = token.find('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    const std::string_view encoded = token.substr(0, dot);
    if (!ConstantTimeEqual(token.substr(dot + 1), Signature(kind, encoded))) {
        return {};
    }
    const auto text = FromBase64Url(encoded);
    if (!text) {
        return {};
    }
    const auto claims = nlohmann::json::parse(*text, nullptr, false);
    if (!claims.is_object() || !claims.contains("uid") || !claims["uid"].is_string()) {
        return {};
    }
    if (kind == TokenKind::Id) {
        const auto exp = claims.find("exp");
        if (exp == claims.end() || !exp->is_number_integer()) {
            return {};
        }
        if (nowMs >= exp->get<std::int64_t>()) {
            return {TokenCheck::Expired, {}};
        }
        return {TokenCheck::Valid, claims["uid"].get<std::string>(), exp->get<std::int64_t>()};
    }
    return {TokenCheck::Valid, claims["uid"].get<std::string>()};
}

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
        if (kept_.size() >= kMaxKept) {
            kept_.clear();
        }
        kept_.emplace(token, verified);
    }
    return verified;
}

}  // namespace topten::server
