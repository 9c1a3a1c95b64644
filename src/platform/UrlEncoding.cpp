// URL helpers: path segment encoding and redaction for logs.
#include "platform/UrlEncoding.h"

namespace topten {

namespace {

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
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::string(url);
    }
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = url.find('/', authorityStart);
    const std::size_t at = url.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authorityStart) {
        return std::string(url);
    }
    std::string out(url.substr(0, authorityStart));
    out += url.substr(at + 1);
    return out;
}

}  // namespace topten
