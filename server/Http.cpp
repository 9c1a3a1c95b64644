// Requests and replies as the services see them.
#include "Http.h"

#include <algorithm>

#include "TreePath.h"

namespace topten::server {

namespace {

// Folds ASCII letters only, whatever the locale. The sizes are compared first, since std::equal
// would otherwise read past a shorter b.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::string_view HttpRequest::Path() const {
    const std::string_view whole = target;
    // With no '?', find gives npos and substr takes the whole target. The view points into target
    // and lasts no longer than it.
    return whole.substr(0, whole.find('?'));
}

std::optional<std::string_view> HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string HttpRequest::Param(std::string_view name) const {
    const auto question = target.find('?');
    if (question == std::string::npos) {
        return {};
    }
    // Absent, empty and badly escaped values all come out as "" here; QueryIsWellEscaped tells the
    // last apart.
    return QueryValue(std::string_view(target).substr(question + 1), name).value_or("");
}

bool HttpRequest::QueryIsWellEscaped() const {
    const auto question = target.find('?');
    std::string_view query = question == std::string::npos
                                 ? std::string_view{}
                                 : std::string_view(target).substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto field = query.substr(0, amp);
        // The last field has to empty the query explicitly: npos + 1 wraps to 0, which would take
        // the same field again for ever.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const auto equals = field.find('=');
        // Only values are checked; a field without '=' passes.
        if (equals != std::string_view::npos && !PercentDecode(field.substr(equals + 1))) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto field = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const auto equals = field.find('=');
        // Names are compared as sent, without decoding. A field without '=' is all name.
        if (field.substr(0, equals) != name) {
            continue;
        }
        if (equals == std::string_view::npos) {
            return std::string();
        }
        std::string value(field.substr(equals + 1));
        // Before the decoding, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
        std::replace(value.begin(), value.end(), '+', ' ');
        // The first match settles it: if its escapes are bad the result is nullopt, even when a
        // later field repeats the name.
        return PercentDecode(value);
    }
    return std::nullopt;
}

HttpResponse JsonTextReply(int status, std::string text) {
    HttpResponse response;
    response.status = status;
    response.body = std::make_shared<const std::string>(std::move(text));
    return response;
}

std::string JsonText(const Json& body, bool pretty) {
    // An indent of -1 puts everything on one line. With replace, invalid UTF-8 in a string becomes
    // U+FFFD, where the default handler would throw.
    return body.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

HttpResponse JsonReply(int status, const Json& body, bool pretty) {
    return JsonTextReply(status, JsonText(body, pretty));
}

HttpResponse ErrorReply(int status, const std::string& message) {
    return JsonReply(status, {{"error", message}});
}

HttpResponse BodyTooLarge() {
    auto response = ErrorReply(
        400, "Data to write exceeds the maximum size that can be modified with a single request.");
    // The body may still be unread on the connection, so no further request can be taken from it.
    response.close = true;
    return response;
}

HttpResponse TooManyRequests(int retryAfterSeconds) {
    auto response = ErrorReply(429, "Too many requests; try again later.");
    response.headers.emplace_back("Retry-After", std::to_string(retryAfterSeconds));
    return response;
}

}  // namespace topten::server
