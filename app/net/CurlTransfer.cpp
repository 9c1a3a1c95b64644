// Setting up one libcurl easy handle from a RestRequest and turning its end into a callback.
#include "CurlTransfer.h"

#include <strings.h>

#include <algorithm>
#include <utility>

#include "UrlPolicy.h"
#include "platform/Log.h"
#include "platform/UrlEncoding.h"

namespace topten {

namespace {

// Passed to libcurl through data(), so it must stay a string literal with its closing NUL.
// CheckUrl has already refused other schemes; this makes libcurl hold to the same two.
constexpr std::string_view kAllowedProtocols = "http,https";

// Compares plain ASCII ranges, so the answer does not depend on the process's locale as isalnum's
// would.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsTokenChar(unsigned char c) {
    return IsAsciiAlnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Header names are tokens and values hold no line breaks, so no header can smuggle in another.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    // The length 3 is given explicitly because the set contains a NUL, which would otherwise end
    // it early. A NUL inside a value would also cut the line short when it goes to libcurl as a C
    // string.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    }) && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: for " a b " first is 1 and last is 3, so three
    // characters are kept.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// libcurl's own error text with every copy of the URL's query replaced, as that is where the
// API key and the id token travel.
std::string WithoutQuery(std::string text, std::string_view url) {
    const std::size_t mark = url.find('?');
    if (mark == std::string_view::npos) {
        return text;
    }
    const std::string_view query = url.substr(mark + 1, url.find('#', mark) - mark - 1);
    if (query.empty()) {
        return text;
    }
    return MaskEvery(std::move(text), query, "[redacted]");
}

}  // namespace

CurlTransfer::CurlTransfer(RestRequest request, RestSuccess onSuccess, RestFailure onFailure)
    : request_(std::move(request)),
      onSuccess_(std::move(onSuccess)),
      onFailure_(std::move(onFailure)) {}

// Must succeed before easy() is added to a multi handle. Once it has, libcurl holds pointers into
// this object (the parsed URL, the body, the header list, the error buffer and the callbacks'
// `this`), so the object has to stay at its address until the transfer is over.
std::string CurlTransfer::Prepare(const CurlRestOptions& options) {
    CheckedUrl checked = CheckUrl(request_.url);
    if (!checked.refusal.empty()) {
        return "refused: " + checked.refusal;
    }
    url_ = std::move(checked.url);
    easy_.reset(curl_easy_init());
    if (!easy_) {
        return "refused: libcurl could not make a transfer";
    }
    maxReplyBytes_ = options.maxReplyBytes;
    CURL* easy = easy_.get();
    CURLcode rc = CURLE_OK;
    // The first option that fails stops the later ones, so rc still names the original problem at
    // the end. Values pass through C varargs unconverted, so each must have the exact type its
    // option expects, such as long or curl_off_t.
    const auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) {
            rc = curl_easy_setopt(easy, option, value);
        }
    };
    set(CURLOPT_CURLU, url_.get());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols.data());
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols.data());
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) {
        set(CURLOPT_CAINFO, options.caFile.c_str());
    }
    // Plain http only goes to this machine, so it must not be handed to a proxy elsewhere.
    if (checked.plainHttp) {
        set(CURLOPT_PROXY, "");
    }
    // A zero time-out means "none" to libcurl; the game must never wait without end.
    set(CURLOPT_CONNECTTIMEOUT_MS,
        static_cast<long>(std::max<long long>(1, options.connectTimeout.count())));
    set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::max<long long>(1, options.totalTimeout.count())));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_ERRORBUFFER, errorText_);
    if (rc != CURLE_OK) {
        return std::string("refused: ") + curl_easy_strerror(rc);
    }
    return SetUpMethodAndHeaders();
}

std::string CurlTransfer::SetUpMethodAndHeaders() {
    CURL* easy = easy_.get();
    const std::string& method = request_.method;
    bool sendsBody = true;
    CURLcode rc = CURLE_OK;
    if (method == "GET") {
        rc = curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        sendsBody = false;
    } else if (method == "POST") {
        rc = curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (method == "PUT" || method == "PATCH" || method == "DELETE") {
        // The POSTFIELDS option below makes libcurl build a POST; this only replaces the method
        // word in the request line.
        rc = curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        // A DELETE without a body is sent with none, while an empty POST, PUT or PATCH still
        // announces a body of length 0.
        sendsBody = method != "DELETE" || !request_.body.empty();
    } else {
        return "refused: unsupported method";
    }
    if (rc == CURLE_OK && sendsBody) {
        // With the size stated, libcurl does not look for a closing NUL, so a body with zero bytes
        // in it is sent whole.
        rc = curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request_.body.size()));
    }
    if (rc == CURLE_OK && sendsBody) {
        // libcurl keeps this pointer without copying the bytes, so request_.body must not change
        // while the transfer runs.
        rc = curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (rc != CURLE_OK) {
        return std::string("refused: ") + curl_easy_strerror(rc);
    }

    std::vector<std::string> lines;
    bool hasContentType = false;
    for (const auto& [name, value] : request_.headers) {
        if (!IsSafeHeader(name, value)) {
            return "refused: malformed header";
        }
        hasContentType = hasContentType || strcasecmp(name.c_str(), "content-type") == 0;
        // "Name;" is libcurl's form for a header with an empty value.
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    }
    // No 100-continue round trip, and no made-up form content type for a body.
    lines.emplace_back("Expect:");
    if (sendsBody && !hasContentType) {
        lines.emplace_back("Content-Type:");
    }
    for (const std::string& line : lines) {
        // A failed append returns null and leaves the old list intact, still owned by headerList_.
        // A successful one returns the head of the same list, so ownership is released before the
        // reset, which would otherwise free the list just extended.
        curl_slist* grown = curl_slist_append(headerList_.get(), line.c_str());
        if (grown == nullptr) {
            return "refused: out of memory";
        }
        (void)headerList_.release();
        headerList_.reset(grown);
    }
    if (curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_.get()) != CURLE_OK) {
        return "refused: headers not accepted";
    }
    return {};
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    std::string& body = transfer.response_.body;
    // Compares with the room left rather than adding, so the sum cannot overflow, and the min
    // keeps the subtraction from wrapping. With a limit of 10 and 8 bytes held, 2 more pass and 3
    // abort.
    if (bytes > transfer.maxReplyBytes_ - std::min(body.size(), transfer.maxReplyBytes_)) {
        transfer.replyTooLarge_ = true;
        return 0;  // aborts the transfer
    }
    try {
        body.append(data, bytes);
    } catch (...) {
        // An exception must not travel through libcurl's C frames, so running out of memory ends
        // the transfer instead.
        return 0;
    }
    return bytes;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& headers = static_cast<CurlTransfer*>(self)->response_.headers;
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    try {
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new response (after an interim one) starts afresh
        } else if ((line.starts_with(' ') || line.starts_with('\t')) && !headers.empty()) {
            // A line starting with a blank continues the previous header: "a" followed by "  b"
            // becomes "a b".
            headers.back().second += ' ';
            headers.back().second += Trim(line);
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Names are stored in lower case, which lets Finish ask for "retry-after" however the
            // server spelled it. Only the first colon splits, so a value may contain more.
            headers.emplace_back(LowerAscii(Trim(line.substr(0, colon))),
                                 std::string(Trim(line.substr(colon + 1))));
        }
    } catch (...) {
        return 0;
    }
    return bytes;
}

// Uses the easy handle after its removal from the multi handle, which is allowed as long as easy_
// lives. Redirects are not followed, so a 302 arrives here as a failure with its status and body.
void CurlTransfer::Finish(CURLcode result, Log* log) {
    if (result != CURLE_OK) {
        Fail(TransportProblem(result), log);
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        const RestError error{status, Describe("HTTP " + std::to_string(status)),
                              std::move(response_.body), response_.Header("retry-after")};
        if (onFailure_) {
            onFailure_(error);
        }
        return;
    }
    response_.status = status;
    if (onSuccess_) {
        onSuccess_(response_);
    }
}

void CurlTransfer::Fail(std::string_view problem, Log* log) {
    // Status 0 separates a request that got no usable reply from an HTTP error, which carries its
    // real status.
    const RestError error{0, Describe(problem), {}, {}};
    if (log != nullptr) {
        log->Error(error.message);
    }
    if (onFailure_) {
        onFailure_(error);
    }
}

std::string CurlTransfer::TransportProblem(CURLcode result) const {
    // Checked first because an abort from OnBody reaches here as a general write error. libcurl's
    // own code covers a reply whose announced length is already over the limit.
    if (replyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "reply larger than " + std::to_string(maxReplyBytes_) + " bytes";
    }
    std::string problem = curl_easy_strerror(result);
    if (errorText_[0] != '\0') {
        problem += " (" + WithoutQuery(std::string(Trim(errorText_)), request_.url) + ")";
    }
    return problem;
}

std::string CurlTransfer::Describe(std::string_view problem) const {
    std::string text = request_.method + " " + RedactUrl(request_.url) + ": ";
    text += problem;
    return text;
}

}  // namespace topten
