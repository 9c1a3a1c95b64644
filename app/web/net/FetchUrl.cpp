// FetchUrl: the browser's URL parser, and the loopback rule for plain http.
#include "FetchUrl.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace topten {

namespace {

// "protocol host href" from the browser's URL parser (host without port, IPv6 in brackets),
// or an empty text when it is no URL. The caller frees the text.
// clang-format off
EM_JS(char*, ParseUrlInBrowser, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        return allocateUTF8(url.protocol + " " + url.hostname + " " + url.href);
    } catch (e) {
        return allocateUTF8("");
    }
});
// clang-format on

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

// 127.0.0.0/8 as the browser writes it ("127.1" and "2130706433" come out as 127.0.0.1).
bool IsLoopbackIpv4(const std::string& host) {
    if (host.rfind("127.", 0) != 0) {
        return false;
    }
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;  // a name such as 127.0.0.1.example.com
        }
    }
    return dots == 3;
}

// The browser has already folded the other spellings of these addresses into these forms.
bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace

FetchUrl CheckFetchUrl(const std::string& url) {
    const std::unique_ptr<char, FreeText> parsed(ParseUrlInBrowser(url.c_str()));
    const std::string fields = parsed ? parsed.get() : "";
    const std::size_t firstSpace = fields.find(' ');
    const std::size_t secondSpace =
        firstSpace == std::string::npos ? std::string::npos : fields.find(' ', firstSpace + 1);
    if (secondSpace == std::string::npos) {
        return {{}, "refused: not a URL"};
    }
    const std::string protocol = fields.substr(0, firstSpace);
    const std::string host = fields.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    FetchUrl checked{fields.substr(secondSpace + 1), {}};
    if (protocol == "https:") {
        return checked;
    }
    if (protocol != "http:") {
        checked.refusal = "refused: only http and https are allowed";
    } else if (!IsLoopbackHost(host)) {
        checked.refusal = "refused: plain http is allowed only to this machine";
    }
    return checked;
}

}  // namespace topten
