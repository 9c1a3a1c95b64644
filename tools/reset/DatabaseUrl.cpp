// Parsing and checking database roots.
#include "reset/DatabaseUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/UrlEncoding.h"

namespace topten::content {

namespace {

bool IsUnreserved(char c) {
    // The cast is needed because std::isalnum is undefined for negative values, which bytes above
    // 127 have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

DatabaseUrlParse Refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::string DatabaseUrl::SchemeHostPort() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return scheme + "://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Splits the text into scheme, authority and path, checks each part and returns at the first
// fault, so a result holds either a complete URL or an error.
DatabaseUrlParse ParseDatabaseUrl(std::string_view text) {
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return Refuse("the database URL needs a scheme, e.g. https://");
    }
    DatabaseUrl url;
    url.scheme = Lowered(text.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https") {
        return Refuse("the database URL must use http or https");
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    // With no slash find returns npos, and the minimum makes the whole rest the authority and the
    // path empty.
    const auto pathStart = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = rest.substr(pathStart);

    std::optional<std::string_view> portText;
    // Brackets are handled first because the address inside has colons of its own, which the other
    // branch would take for the start of a port.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return Refuse("the database URL has an unclosed IPv6 address");
        }
        // For "[::1]:8080" the bracket closes at 4, so three characters from 1 give "::1" and what
        // follows is ":8080".
        url.host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) {
            return Refuse("the database URL has text after its IPv6 address");
        }
        if (!after.empty()) {
            portText = after.substr(1);
        }
        unsigned char address[16];
        // Called only to validate the address; the converted bytes are not used.
        if (inet_pton(AF_INET6, url.host.c_str(), address) != 1) {
            return Refuse("the database URL has an invalid IPv6 address");
        }
    } else {
        // User information fails in this branch: "user@host" has an "@" in its host, and
        // "user:pw@host" leaves "pw@host" as the port.
        const auto colon = authority.find(':');
        url.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
        }
        const bool plainName =
            !url.host.empty() && std::all_of(url.host.begin(), url.host.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
            });
        if (!plainName) {
            return Refuse("the database URL's host must be a plain name or address");
        }
    }

    // The scheme's usual port stands unless the text names one.
    url.port = url.scheme == "https" ? 443 : 80;
    if (portText) {
        const char* const last = portText->data() + portText->size();
        const auto [end, error] = std::from_chars(portText->data(), last, url.port);
        // A colon with nothing after it is refused instead of falling back to the default. The end
        // check refuses "80a", and the range leaves 1 to 65535.
        if (portText->empty() || error != std::errc{} || end != last || url.port < 1 ||
            url.port > 65535) {
            return Refuse("the database URL has an invalid port");
        }
    }

    // "%" is refused too, so the path can go into requests as it stands, without encoding.
    const bool plainPath =
        std::all_of(path.begin(), path.end(), [](char c) { return IsUnreserved(c) || c == '/'; });
    if (!plainPath) {
        return Refuse(
            "the database URL's path may hold only letters, digits, '/', '-', '.', "
            "'_' and '~' (no query or fragment)");
    }
    // An empty path becomes "/" and "/a" becomes "/a/", because the callers append node names
    // directly.
    url.basePath = path.empty() ? "/" : std::string(path);
    if (!url.basePath.ends_with('/')) {
        url.basePath += '/';
    }

    // Plain http would send the admin secret unencrypted, so it may not leave the machine.
    if (url.scheme == "http" && !topten::IsLoopbackHost(url.host)) {
        return Refuse("plain http is only for loopback hosts; use https for " + url.host);
    }
    return {std::move(url), ""};
}

}  // namespace topten::content
