// Address checks made before a request is handed to libcurl.
#include "UrlPolicy.h"

#include "platform/UrlEncoding.h"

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
