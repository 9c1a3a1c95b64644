// FetchRest: requests handed to the browser's fetch, and their outcomes delivered in Poll().
#include "FetchRest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "FetchUrl.h"
#include "platform/Log.h"
#include "platform/UrlEncoding.h"

namespace topten {

// One call from Send to Deliver. The browser's fetch holds a raw pointer to it as userData, so it
// must keep its address while requests_ grows or is split in Poll; that is why it is held by
// unique_ptr and moved only as a pointer.
struct FetchRest::Request {
    RestRequest request;
    RestSuccess onSuccess;
    RestFailure onFailure;
    std::string href;
    std::vector<std::string> headerText;      // name, value, name, value, ...
    std::vector<const char*> headerPointers;  // into headerText, null-terminated
    emscripten_fetch_t* fetch = nullptr;      // while the browser runs it
    bool done = false;
    std::string problem;  // a refusal or transport failure, when done without an HTTP answer
    RestResponse response;
    std::uint64_t maxReplyBytes = 0;
};

namespace {

// Matched exactly, so "get" is refused. The match also keeps the name short enough for the
// fixed-size requestMethod buffer Send copies it into.
constexpr const char* kMethods[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};

// A line break inside a name or value would end the header early and begin another; a null would
// cut the text short once it is passed as a C string.
bool IsCleanHeaderText(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// "name: value\r\n" lines into lower-cased names and their values.
std::vector<std::pair<std::string, std::string>> ParseHeaders(const std::string& block) {
    // "Retry-After: 5\r\n" becomes {"retry-after", "5"}. Lines without a colon are skipped, a last
    // line without '\n' still counts, and repeated names stay separate entries in their order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t start = 0;
    while (start < block.size()) {
        std::size_t end = block.find('\n', start);
        if (end == std::string::npos) {
            end = block.size();
        }
        std::string line = block.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = line.substr(0, colon);
        // Taken as unsigned char because tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // For "X-Empty:" nothing follows the colon and the search gives npos, which substr would
        // throw on; the value is then empty.
        const std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
        headers.emplace_back(std::move(name), valueStart == std::string::npos
                                                  ? std::string()
                                                  : line.substr(valueStart));
    }
    return headers;
}

std::string ResponseHeaders(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    // One byte more than the text, for the terminating null the call writes; the resize below
    // drops it.
    std::string block(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, block.data(), block.size());
    block.resize(length);
    return block;
}

std::string Describe(const RestRequest& request, const std::string& problem) {
    // The text goes to the log as well as to the caller, so the URL passes through RedactUrl
    // first.
    return request.method + " " + RedactUrl(request.url) + ": " + problem;
}

}  // namespace

FetchRest::FetchRest(CurlRestOptions options) : options_(std::move(options)) {}

FetchRest::~FetchRest() {
    for (const std::unique_ptr<Request>& request : requests_) {
        if (request->fetch != nullptr) {
            // Closing a running fetch aborts it and may call OnDone; with userData null that call
            // returns at once instead of closing the fetch again. Requests still queued here end
            // without either callback.
            request->fetch->userData = nullptr;
            emscripten_fetch_close(request->fetch);
        }
    }
}

void FetchRest::Send(RestRequest request, RestSuccess onSuccess, RestFailure onFailure) {
    auto entry = std::make_unique<Request>();
    entry->request = std::move(request);
    entry->onSuccess = std::move(onSuccess);
    entry->onFailure = std::move(onFailure);
    // Queued before any check, so a refused request takes the same way through Poll as a sent one.
    requests_.push_back(std::move(entry));
    Request& sent = *requests_.back();
    const RestRequest& what = sent.request;

    const FetchUrl url = CheckFetchUrl(what.url);
    if (!url.refusal.empty()) {
        sent.problem = url.refusal;
    } else if (std::find(std::begin(kMethods), std::end(kMethods), what.method) ==
               std::end(kMethods)) {
        sent.problem = "refused: unsupported method";
    }
    for (const auto& [name, value] : what.headers) {
        if (!IsCleanHeaderText(name) || !IsCleanHeaderText(value) || name.empty()) {
            sent.problem = "refused: malformed header";
        }
        sent.headerText.push_back(name);
        sent.headerText.push_back(value);
    }
    if (!sent.problem.empty()) {
        sent.done = true;  // reported in the next Poll, like every other outcome
        return;
    }
    sent.href = url.href;
    sent.maxReplyBytes = options_.maxReplyBytes;
    for (const std::string& text : sent.headerText) {
        // Pointers are taken only when headerText is complete: a later push_back could move the
        // strings and leave these dangling.
        sent.headerPointers.push_back(text.c_str());
    }
    sent.headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", what.method.c_str());
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = sent.headerPointers.data();
    if (!what.body.empty() || what.method != "GET") {
        // Points into the queued Request rather than a local, so the body outlives this call.
        attr.requestData = what.body.data();
        attr.requestDataSize = what.body.size();
    }
    // The count is passed unconverted, so totalTimeout has to tick in milliseconds.
    attr.timeoutMSecs = static_cast<unsigned long>(options_.totalTimeout.count());
    attr.userData = &sent;
    attr.onsuccess = &FetchRest::OnDone;
    // An HTTP error such as 404 arrives through onerror, so both share one handler and the status
    // tells them apart.
    attr.onerror = &FetchRest::OnDone;
    sent.fetch = emscripten_fetch(&attr, sent.href.c_str());
}

// The browser's callback, between frames: only records the outcome.
void FetchRest::OnDone(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    if (request == nullptr) {
        return;
    }
    // Cleared because the fetch is closed below; otherwise the destructor would close it a second
    // time.
    request->fetch = nullptr;
    request->done = true;
    request->response.status = fetch->status;
    request->response.headers = ParseHeaders(ResponseHeaders(fetch));
    if (fetch->status == 0) {
        // The browser tells no more: a refused connection, a time-out, or a CORS refusal.
        request->problem = "no answer (connection failed, timed out or not allowed)";
    } else if (fetch->numBytes > request->maxReplyBytes) {
        // With a limit of 1000, 1000 bytes pass and 1001 do not. The body is not copied, and
        // Deliver reports the problem with status 0 whatever the server answered.
        request->problem = "reply larger than " + std::to_string(request->maxReplyBytes) + " bytes";
    } else {
        // Copied because closing the fetch frees its data.
        request->response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
}

void FetchRest::Poll() {
    // Callbacks may send again; those requests wait for the next Poll.
    std::vector<std::unique_ptr<Request>> due;
    std::vector<std::unique_ptr<Request>> waiting;
    for (std::unique_ptr<Request>& request : requests_) {
        (request->done ? due : waiting).push_back(std::move(request));
    }
    // Set before any callback runs, or a request sent from one would be overwritten. Delivery
    // follows the order of sending: with A, B and C sent and C done before B, B is delivered, then
    // C, while A waits.
    requests_ = std::move(waiting);
    for (const std::unique_ptr<Request>& request : due) {
        Deliver(*request);
    }
}

void FetchRest::Deliver(Request& request) {
    // Checked before the status, since a refused request never got one. Only these failures are
    // logged here; HTTP errors go to the caller alone.
    if (!request.problem.empty()) {
        const RestError error{0, Describe(request.request, request.problem), {}, {}};
        if (options_.log != nullptr) {
            options_.log->Error(error.message);
        }
        if (request.onFailure) {
            request.onFailure(error);
        }
        return;
    }
    const long status = static_cast<long>(request.response.status);
    if (status < 200 || status > 299) {
        // Moving the body out leaves the headers intact for the lookup, which uses lower case
        // because ParseHeaders stored the names so.
        const RestError error{status, Describe(request.request, "HTTP " + std::to_string(status)),
                              std::move(request.response.body),
                              request.response.Header("retry-after")};
        if (request.onFailure) {
            request.onFailure(error);
        }
        return;
    }
    if (request.onSuccess) {
        request.onSuccess(request.response);
    }
}

}  // namespace topten
