// The identity service: anonymous sign-up and token refresh.
#include "IdentityApi.h"

#include <algorithm>

#include "Clock.h"
#include "Crypto.h"
#include "Http.h"
#include "TreePath.h"

namespace topten::server {

namespace {

void SendError(httplib::Response& response, const std::string& message,
               const std::string& reason = "invalid") {
    const Json error = {
        {"error",
         {{"code", 400},
          {"message", message},
          {"errors",
           Json::array({{{"message", message}, {"domain", "global"}, {"reason", reason}}})},
          {"status", "INVALID_ARGUMENT"}}}};
    SendJson(response, 400, error);
}

// An empty body counts as an empty object; anything else must be a JSON object.
std::optional<Json> JsonBody(const std::string& text) {
    if (text.empty()) {
        return Json::object();
    }
    auto body = Json::parse(text, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

std::string StringMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// One field of an application/x-www-form-urlencoded body; empty when absent or malformed.
std::string FormValue(std::string_view form, std::string_view name) {
    while (!form.empty()) {
        const auto amp = form.find('&');
        const auto field = form.substr(0, amp);
        form = amp == std::string_view::npos ? std::string_view{} : form.substr(amp + 1);
        const auto equals = field.find('=');
        if (equals == std::string_view::npos || field.substr(0, equals) != name) {
            continue;
        }
        std::string value(field.substr(equals + 1));
        std::replace(value.begin(), value.end(), '+', ' ');
        return PercentDecode(value).value_or("");
    }
    return {};
}

}  // namespace

IdentityApi::IdentityApi(const TokenSigner& tokens, std::string apiKey, std::size_t maxBodyBytes)
    : tokens_(tokens), apiKey_(std::move(apiKey)), maxBodyBytes_(maxBodyBytes) {}

void IdentityApi::Register(httplib::Server& server) {
    using Method = void (IdentityApi::*)(const httplib::Request&, const std::string&,
                                         httplib::Response&) const;
    const auto route = [this](Method method) {
        return [this, method](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
            if (const auto body = ReadBody(reader, maxBodyBytes_, response)) {
                (this->*method)(request, *body, response);
            }
        };
    };
    server.Post("/v1/accounts:signUp", route(&IdentityApi::SignUp));
    server.Post("/v1/token", route(&IdentityApi::Refresh));
}

bool IdentityApi::HasValidKey(const httplib::Request& request, httplib::Response& response) const {
    if (request.get_param_value("key") == apiKey_) {
        return true;
    }
    SendError(response, "API key not valid. Please pass a valid API key.", "badRequest");
    return false;
}

void IdentityApi::SignUp(const httplib::Request& request, const std::string& text,
                         httplib::Response& response) const {
    if (!HasValidKey(request, response)) {
        return;
    }
    const auto body = JsonBody(text);
    if (!body) {
        SendError(response, "Invalid JSON payload received.");
        return;
    }
    const auto returnSecureToken = body->find("returnSecureToken");
    if (returnSecureToken != body->end() && !returnSecureToken->is_boolean()) {
        SendError(response, "Invalid value at 'return_secure_token' (TYPE_BOOL)");
        return;
    }
    const std::string id = RandomBytes(21);
    if (id.empty()) {
        SendJson(response, 500, {{"error", {{"code", 500}, {"message", "INTERNAL_ERROR"}}}});
        return;
    }
    const std::string uid = Base64Url(id);
    const auto now = NowSeconds();
    SendJson(response, 200,
             {{"kind", "identitytoolkit#SignupNewUserResponse"},
              {"idToken", tokens_.Issue(TokenKind::Id, uid, now)},
              {"refreshToken", tokens_.Issue(TokenKind::Refresh, uid, now)},
              {"expiresIn", std::to_string(tokens_.IdLifetime())},
              {"localId", uid}});
}

void IdentityApi::Refresh(const httplib::Request& request, const std::string& text,
                          httplib::Response& response) const {
    if (!HasValidKey(request, response)) {
        return;
    }
    // The hosted service takes a form body; a JSON body is accepted as well.
    std::string grantType = FormValue(text, "grant_type");
    std::string refreshToken = FormValue(text, "refresh_token");
    if (request.get_header_value("Content-Type").starts_with("application/json")) {
        const auto body = JsonBody(text);
        if (!body) {
            SendError(response, "Invalid JSON payload received.");
            return;
        }
        grantType = StringMember(*body, "grant_type");
        refreshToken = StringMember(*body, "refresh_token");
    }
    if (grantType != "refresh_token") {
        SendError(response, "INVALID_GRANT_TYPE");
        return;
    }
    if (refreshToken.empty()) {
        SendError(response, "MISSING_REFRESH_TOKEN");
        return;
    }
    const auto now = NowSeconds();
    const auto verified = tokens_.Verify(TokenKind::Refresh, refreshToken, now);
    if (verified.check != TokenCheck::Valid) {
        SendError(response, "INVALID_REFRESH_TOKEN");
        return;
    }
    const auto idToken = tokens_.Issue(TokenKind::Id, verified.uid, now);
    SendJson(response, 200,
             {{"access_token", idToken},
              {"expires_in", std::to_string(tokens_.IdLifetime())},
              {"token_type", "Bearer"},
              {"refresh_token", refreshToken},
              {"id_token", idToken},
              {"user_id", verified.uid},
              {"project_id", "topten-local"}});
}

}  // namespace topten::server
