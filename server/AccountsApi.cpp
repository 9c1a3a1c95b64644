// E-mail and password accounts. Passwords go straight into the hash; neither they nor the hash
// ever reach a reply or the log, and the log names an e-mail only masked.
#include "AccountsApi.h"

#include <algorithm>
#include <iostream>

#include "Clock.h"
#include "IdentityReplies.h"
#include "PasswordHash.h"

namespace topten::server {

namespace {

// Answers the two account requests: Answer checks the API key and the JSON body, then hands over
// to Link or SignIn by path. Link takes the identity from a verified ID token and stores an e-mail
// and password hash for it; SignIn finds that row again by e-mail and checks the password. Both
// normalise the e-mail the same way, so what one stores the other finds, and both end in a fresh
// pair of tokens. Wrong passwords are counted per e-mail and per client, and those counts can hold
// back later sign-ins.
constexpr std::string_view kLinkPath = "/v1/accounts:update";
constexpr std::string_view kSignInPath = "/v1/accounts:signInWithPassword";
constexpr const char* kBadKey = "API key not valid. Please pass a valid API key.";
constexpr const char* kTooMany = "TOO_MANY_ATTEMPTS_TRY_LATER";

// Wrong passwords: a few per account, more per address (players may share one), per window.
constexpr int kFailuresPerAccount = 5;
constexpr int kFailuresPerAddress = 20;
constexpr std::chrono::seconds kFailureWindow = std::chrono::minutes(5);

// Trimmed and lower-cased; empty unless it looks like one address: local@domain.tld.
std::string NormalisedEmail(std::string email) {
    const auto first = email.find_first_not_of(" \t");
    const auto last = email.find_last_not_of(" \t");
    email = first == std::string::npos ? "" : email.substr(first, last - first + 1);
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) {
        // Only ASCII letters change, whatever the locale; bytes of multi-byte characters stay as
        // they are.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    const auto at = email.find('@');
    const bool shaped = email.size() <= 254 && at != std::string::npos && at > 0 &&
                        email.find('@', at + 1) == std::string::npos &&
                        email.find('.', at + 2) != std::string::npos && email.back() != '.';
    // Trimming takes only spaces and tabs off the ends, so a space inside or a line break anywhere
    // is refused here. This matters for the log too, since MaskedEmail keeps the whole domain.
    const bool clean = std::none_of(email.begin(), email.end(),
                                    [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return shaped && clean ? email : "";
}

HttpResponse TooManyAttempts(int seconds) {
    auto reply = IdentityError(kTooMany);
    reply.headers.emplace_back("Retry-After", std::to_string(seconds));
    return reply;
}

}  // namespace

// The signer, the account store and the refusal log are held by reference and must outlive this
// object.
AccountsApi::AccountsApi(const TokenSigner& tokens, std::string apiKey, AccountStore& accounts,
                         std::size_t bodyLimit, RefusalLog& refusals)
    : tokens_(tokens),
      apiKey_(std::move(apiKey)),
      accounts_(accounts),
      bodyLimit_(bodyLimit),
      refusals_(refusals),
      perAccount_(kFailuresPerAccount, kFailureWindow),
      perAddress_(kFailuresPerAddress, kFailureWindow) {}

bool AccountsApi::Serves(const HttpRequest& head) {
    return head.method == "POST" && (head.Path() == kLinkPath || head.Path() == kSignInPath);
}

// The body limit is the same for both paths; the key is not looked at until Answer.
Admission AccountsApi::Admit(const HttpRequest&) const {
    return {std::nullopt, bodyLimit_};
}

HttpResponse AccountsApi::Answer(const HttpRequest& request) {
    if (request.Param("key") != apiKey_) {
        return IdentityError(kBadKey, "badRequest");
    }
    const auto body = JsonObjectBody(request.body);
    if (!body) {
        return IdentityError("Invalid JSON payload received.");
    }
    // Any path but kLinkPath is taken as a sign-in, so only requests that Serves accepts may come
    // here.
    return request.Path() == kLinkPath ? Link(request, *body) : SignIn(request, *body);
}

// Both tokens are issued for the same moment. `expiresIn` is the ID token's lifetime, sent as a
// string.
Json AccountsApi::Tokens(const std::string& uid) const {
    const auto now = NowMilliseconds();
    return {{"localId", uid},
            {"idToken", tokens_.Issue(TokenKind::Id, uid, now)},
            {"refreshToken", tokens_.Issue(TokenKind::Refresh, uid, now)},
            {"expiresIn", std::to_string(tokens_.IdLifetime())}};
}

HttpResponse AccountsApi::Link(const HttpRequest&, const Json& body) {
    // The identity to link comes from the token alone; a uid named in the body is not read.
    const auto verified =
        tokens_.Verify(TokenKind::Id, StringMember(body, "idToken"), NowMilliseconds());
    if (verified.check == TokenCheck::Expired) {
        return IdentityError("TOKEN_EXPIRED");
    }
    if (verified.check != TokenCheck::Valid) {
        return IdentityError("INVALID_ID_TOKEN");
    }
    const auto email = NormalisedEmail(StringMember(body, "email"));
    if (email.empty()) {
        return IdentityError("INVALID_EMAIL");
    }
    const auto password = StringMember(body, "password");
    // The message below spells out the 8 of kMinPasswordLength, so the two must change together.
    if (password.size() < kMinPasswordLength) {
        return IdentityError("WEAK_PASSWORD : Password should be at least 8 characters");
    }
    // Hashed before the store is called, so its mutex is not held meanwhile. Without a hash
    // nothing is stored.
    const auto hash = HashPassword(password);
    if (!hash) {
        return JsonReply(500, {{"error", {{"code", 500}, {"message", "INTERNAL_ERROR"}}}});
    }
    // An e-mail already held by this same identity is not refused, so linking again is how a
    // password is changed.
    if (accounts_.Link({verified.uid, email, *hash}) == AccountStore::Linked::EmailTaken) {
        return IdentityError("EMAIL_EXISTS");
    }
    std::cerr << "topten-server: account " << MaskedEmail(email) << " linked" << std::endl;
    auto reply = Tokens(verified.uid);
    reply["kind"] = "identitytoolkit#SetAccountInfoResponse";
    reply["email"] = email;
    reply["emailVerified"] = false;
    return JsonReply(200, reply);
}

HttpResponse AccountsApi::SignIn(const HttpRequest& request, const Json& body) {
    const auto email = NormalisedEmail(StringMember(body, "email"));
    if (email.empty()) {
        return IdentityError("INVALID_EMAIL");
    }
    const auto password = StringMember(body, "password");
    if (password.empty()) {
        return IdentityError("MISSING_PASSWORD");
    }
    const auto now = std::chrono::steady_clock::now();
    // Both limits apply and the longer wait wins: 0 seconds for the account and 40 for the address
    // give 40.
    const int wait = std::max(perAccount_.SecondsToWait(email, now),
                              perAddress_.SecondsToWait(request.client, now));
    // Refused before the password is checked, so even the right one has to wait; the refusal
    // itself is not counted as a failure.
    if (wait > 0) {
        refusals_.Note(request.client, "sign-ins for " + MaskedEmail(email), now);
        return TooManyAttempts(wait);
    }
    const auto account = accounts_.FindByEmail(email);
    // An unknown e-mail goes through SpendVerificationTime and then counts as a mismatch, with the
    // same reply as a wrong password, so the answer does not tell whether the account exists.
    const bool matches = account ? VerifyPassword(password, account->passwordHash)
                                 : (SpendVerificationTime(password), false);
    if (!matches) {
        perAccount_.Fail(email, now);
        perAddress_.Fail(request.client, now);
        refusals_.Note(request.client, "a wrong password for " + MaskedEmail(email), now);
        return IdentityError("INVALID_LOGIN_CREDENTIALS");
    }
    // Only the account's count is cleared. The address keeps its own, or one good sign-in would
    // wipe out the failures against other accounts.
    perAccount_.Forget(email);
    auto reply = Tokens(account->uid);
    reply["kind"] = "identitytoolkit#VerifyPasswordResponse";
    reply["email"] = email;
    reply["displayName"] = "";
    reply["registered"] = true;
    return JsonReply(200, reply);
}

}  // namespace topten::server
