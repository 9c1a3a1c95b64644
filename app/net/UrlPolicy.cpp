// Address checks made before a request is handed to libcurl.
#include "UrlPolicy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstring>

namespace topten {

namespace {

// A part of a parsed URL as an owned string; empty when the part is missing.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string out(text);
    curl_free(text);
    return out;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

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
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    return false;
}

CheckedUrl CheckUrl(const std::string& url) {
    CheckedUrl checked;
    checked.url.reset(curl_url());
    if (!checked.url) {
        checked.refusal = "out of memory";
        return checked;
    }
    if (curl_url_set(checked.url.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        checked.refusal = "malformed URL";
        return checked;
    }
    const std::string scheme = Lower(UrlPart(checked.url.get(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") {
        checked.refusal = "only http and https are allowed";
        return checked;
    }
    checked.plainHttp = scheme == "http";
    if (checked.plainHttp && !IsLoopbackHost(UrlPart(checked.url.get(), CURLUPART_HOST))) {
        checked.refusal = "plain http is allowed only to this machine; use https";
    }
    return checked;
}

}  // namespace topten
