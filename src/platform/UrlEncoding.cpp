// URL helpers: encoding, masking and redaction for logs, the loopback rule.
#include "platform/UrlEncoding.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstring>

namespace topten {

namespace {

// Turns data into URL text, strips secrets from texts bound for a log, and decides whether a host
// is the local machine. The functions don't depend on one another and share no state;
// PassesUnencoded serves PercentEncodePathSegment alone. None reports an error, and a host that
// cannot be parsed counts as not loopback.
bool PassesUnencoded(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncodePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index before
        // kHex. With the cast, '/' (0x2F) gives "%2F".
        const auto c = static_cast<unsigned char>(ch);
        if (PassesUnencoded(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string RedactUrl(std::string_view url) {
    // Cut first, so that a "://" or '@' inside the query cannot be taken for part of the
    // authority.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::string(url);
    }
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = url.find('/', authorityStart);
    // The last '@' before the path counts, so a password that itself holds '@' is removed whole.
    // An '@' in the path lies beyond authorityEnd and stays.
    const std::size_t at = url.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authorityStart) {
        return std::string(url);
    }
    std::string out(url.substr(0, authorityStart));
    out += url.substr(at + 1);
    return out;
}

std::string MaskEvery(std::string text, std::string_view secret, std::string_view mask) {
    // An empty string is found at every position, so the loop below would never end.
    if (secret.empty()) {
        return text;
    }
    // The search goes on after the mask, which may itself hold the secret.
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + mask.size())) {
        text.replace(at, secret.size(), mask);
    }
    return text;
}

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string name(host);
    if (strcasecmp(name.c_str(), "localhost") == 0) {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) {
        // inet_pton stores network byte order; after ntohl the first octet is the top byte.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    return false;
}

}  // namespace topten
