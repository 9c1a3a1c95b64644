// CorsPolicy: exact origin matches, and only the methods and request headers the game sends.
#include "Cors.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace topten::server {

namespace {

// Checks a page's origin, method and header names against fixed lists and builds the header lists
// for replies. Preflight compares with the arrays, while the browser is sent the joined strings
// below, so a method or header added to one must be added to the other. Both public methods depend
// on Allowed, and neither changes the policy.
constexpr const char* kMethods[] = {"GET", "PUT", "PATCH", "POST", "DELETE"};
// Lower-case, as the browser lists them in Access-Control-Request-Headers.
constexpr const char* kRequestHeaders[] = {"content-type", "if-match", "x-firebase-etag"};
constexpr const char* kAllowedMethods = "GET, PUT, PATCH, POST, DELETE";
constexpr const char* kAllowedHeaders = "Content-Type, If-Match, X-Firebase-ETag";
// What the game reads from replies beyond the always-visible ones.
constexpr const char* kExposedHeaders = "ETag, Retry-After";
constexpr const char* kPreflightCacheSeconds = "600";

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    // Last minus first plus one gives the length: for " ab " that is 2 - 1 + 1 = 2.
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

bool AllListedHeadersAllowed(const std::string& list) {
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        const std::string name = Lower(Trimmed(item));
        // Empty items pass, so an empty list or a stray comma is accepted; a single unknown name
        // refuses the whole list.
        if (!name.empty() && std::find(std::begin(kRequestHeaders), std::end(kRequestHeaders),
                                       name) == std::end(kRequestHeaders)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CorsPolicy::Allowed(const std::string& origin) const {
    return !origin.empty() && std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

HeaderList CorsPolicy::Headers(const std::string& origin) const {
    if (!Allowed(origin)) {
        return {};
    }
    // The reply names one origin, so Vary tells caches not to reuse it for another.
    return {{"Access-Control-Allow-Origin", origin},
            {"Access-Control-Expose-Headers", kExposedHeaders},
            {"Vary", "Origin"}};
}

std::optional<HeaderList> CorsPolicy::Preflight(const std::string& origin,
                                                const std::string& method,
                                                const std::string& requestHeaders) const {
    const bool methodAllowed =
        std::find(std::begin(kMethods), std::end(kMethods), method) != std::end(kMethods);
    if (!Allowed(origin) || !methodAllowed || !AllListedHeadersAllowed(requestHeaders)) {
        return std::nullopt;
    }
    return HeaderList{{"Access-Control-Allow-Origin", origin},
                      {"Access-Control-Allow-Methods", kAllowedMethods},
                      {"Access-Control-Allow-Headers", kAllowedHeaders},
                      {"Access-Control-Max-Age", kPreflightCacheSeconds},
                      {"Vary", "Origin"}};
}

}  // namespace topten::server
