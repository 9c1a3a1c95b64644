// FetchUrl: the browser's URL parser, and the game's loopback rule for plain http on the host it
// finds (the parser has already folded "127.1" and the like into their dotted forms).
#include "FetchUrl.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/UrlEncoding.h"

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
