// The identity service: anonymous sign-up and token refresh.
#include "IdentityApi.h"

#include <algorithm>

#include "Clock.h"
#include "Crypto.h"
#include "Http.h"
#include "IdentityReplies.h"
#include "TreePath.h"

namespace topten::server {

namespace {

// Answers anonymous sign-up and token refresh with signed tokens, keeping no account records: a
// user exists only as the uid inside the tokens. A request passes three stages in order: the check
// that its method and path belong here, admission by its head, which applies the sign-up rate and
// sets the body limit, and the answer once the body is read. Both answers check the API key before
// the body. The sign-up limiter is the only state that changes here.
constexpr std::string_view kSignUpPath = "/v1/accounts:signUp";
constexpr std::string_view kRefreshPath = "/v1/token";
constexpr const char* kBadKey = "API key not valid. Please pass a valid API key.";

// One field of an application/x-www-form-urlencoded body; empty when absent or malformed.
std::string FormValue(std::string_view form, std::string_view name) {
    // Each round cuts one field off the front, and a last field without '&' leaves the view empty,
    // which ends the loop. Names are compared undecoded and the first match wins.
    while (!form.empty()) {
        const auto amp = form.find('&');
        const auto field = form.substr(0, amp);
        form = amp == std::string_view::npos ? std::string_view{} : form.substr(amp + 1);
        const auto equals = field.find('=');
        if (equals == std::string_view::npos || field.substr(0, equals) != name) {
            continue;
        }
        std::string value(field.substr(equals + 1));
        // Plus signs must become spaces before percent-decoding, or an encoded plus would be lost
        // too: "a%2Bb+c" becomes "a%2Bb c", then "a+b c".
        std::replace(value.begin(), value.end(), '+', ' ');
        return PercentDecode(value).value_or("");
    }
    return {};
}

}  // namespace

// The token signer, limits and refusal log are held by reference and must outlive this object. The
// sign-up rate is fixed here, while the body limit is read from the limits on each admission.
IdentityApi::IdentityApi(const TokenSigner& tokens, std::string apiKey, std::size_t maxBodyBytes,
                         const Limits& limits, RefusalLog& refusals)
    : tokens_(tokens),
      apiKey_(std::move(apiKey)),
      maxBodyBytes_(maxBodyBytes),
      limits_(limits),
      refusals_(refusals),
      signUps_(static_cast<double>(limits.signUpsPerMinute), std::chrono::minutes(1),
               static_cast<double>(limits.signUpsPerMinute)) {}

// Answer sends every path other than sign-up to the refresh branch, so this test has to come
// first.
bool IdentityApi::Serves(const HttpRequest& head) {
    return head.method == "POST" && (head.Path() == kSignUpPath || head.Path() == kRefreshPath);
}

Admission IdentityApi::Admit(const HttpRequest& head) {
    const auto now = std::chrono::steady_clock::now();
    if (head.Path() == kSignUpPath && !signUps_.Allow(head.client, now)) {
        refusals_.Note(head.client, "sign-ups over the rate", now);
        return {IdentityError("TOO_MANY_ATTEMPTS_TRY_LATER", "invalid"), 0};
    }
    return {std::nullopt, std::min(limits_.maxPlayerBodyBytes, maxBodyBytes_)};
}

HttpResponse IdentityApi::Answer(const HttpRequest& request) const {
    return request.Path() == kSignUpPath ? SignUp(request) : Refresh(request);
}

// Both answers call this first, so a request with a wrong key and a malformed body gets the key
// error.
bool IdentityApi::HasValidKey(const HttpRequest& request) const {
    return request.Param("key") == apiKey_;
}

HttpResponse IdentityApi::SignUp(const HttpRequest& request) const {
    if (!HasValidKey(request)) {
        return IdentityError(kBadKey, "badRequest");
    }
    const auto body = JsonObjectBody(request.body);
    if (!body) {
        return IdentityError("Invalid JSON payload received.");
    }
    const auto returnSecureToken = body->find("returnSecureToken");
    if (returnSecureToken != body->end() && !returnSecureToken->is_boolean()) {
        return IdentityError("Invalid value at 'return_secure_token' (TYPE_BOOL)");
    }
    const std::string id = RandomBytes(21);
    if (id.empty()) {
        return JsonReply(500, {{"error", {{"code", 500}, {"message", "INTERNAL_ERROR"}}}});
    }
    const std::string uid = Base64Url(id);
    const auto now = NowMilliseconds();
    return JsonReply(200, {{"kind", "identitytoolkit#SignupNewUserResponse"},
                           {"idToken", tokens_.Issue(TokenKind::Id, uid, now)},
                           {"refreshToken", tokens_.Issue(TokenKind::Refresh, uid, now)},
                           {"expiresIn", std::to_string(tokens_.IdLifetime())},
                           {"localId", uid}});
}

HttpResponse IdentityApi::Refresh(const HttpRequest& request) const {
    if (!HasValidKey(request)) {
        return IdentityError(kBadKey, "badRequest");
    }
    const std::string& text = request.body;
    // The hosted service takes a form body; a JSON body is accepted as well.
    std::string grantType = FormValue(text, "grant_type");
    std::string refreshToken = FormValue(text, "refresh_token");
    if (request.Header("Content-Type").value_or("").starts_with("application/json")) {
        const auto body = JsonObjectBody(text);
        if (!body) {
            return IdentityError("Invalid JSON payload received.");
        }
        grantType = StringMember(*body, "grant_type");
        refreshToken = StringMember(*body, "refresh_token");
    }
    if (grantType != "refresh_token") {
        return IdentityError("INVALID_GRANT_TYPE");
    }
    if (refreshToken.empty()) {
        return IdentityError("MISSING_REFRESH_TOKEN");
    }
    const auto now = NowMilliseconds();
    const auto verified = tokens_.Verify(TokenKind::Refresh, refreshToken, now);
    if (verified.check != TokenCheck::Valid) {
        return IdentityError("INVALID_REFRESH_TOKEN");
    }
    const auto idToken = tokens_.Issue(TokenKind::Id, verified.uid, now);
    // A refresh token of the previous signing secret is swapped for one of the current secret, so
    // that the player stays signed in once the previous secret is retired.
    const auto keptRefreshToken =
        verified.byCurrentKey ? refreshToken : tokens_.Issue(TokenKind::Refresh, verified.uid, now);
    return JsonReply(200, {{"access_token", idToken},
                           {"expires_in", std::to_string(tokens_.IdLifetime())},
                           {"token_type", "Bearer"},
                           {"refresh_token", keptRefreshToken},
                           {"id_token", idToken},
                           {"user_id", verified.uid},
                           {"project_id", "topten-local"}});
}

}  // namespace topten::server
