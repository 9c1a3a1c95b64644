// Requests and replies as the services see them, apart from the library that speaks HTTP: the
// request's method, raw target, headers and body; the reply's status, JSON body and ETag.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tree.h"

namespace topten::server {

struct HttpRequest {
    std::string method;
    std::string target;  // as sent, still percent-encoded
    std::string client;  // the peer's address
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string_view Path() const;  // the target before '?'
    // The first header of that name (case-insensitive).
    std::optional<std::string_view> Header(std::string_view name) const;
    // The first query value of that name, decoded; "" when absent or badly escaped.
    std::string Param(std::string_view name) const;
    // Whether every query value percent-decodes.
    bool QueryIsWellEscaped() const;
};

struct HttpResponse {
    int status = 200;
    std::shared_ptr<const std::string> body;  // JSON text; none for an empty reply
    std::string etag;
    bool close = false;  // end the connection once this reply is sent
    // Further headers, such as the answers to a web page's cross-origin requests.
    std::vector<std::pair<std::string, std::string>> headers;
};

// What a service makes of a request from its head alone: a reply at once (a refusal, or one kept
// in memory), or the largest body it takes.
struct Admission {
    std::optional<HttpResponse> reply;
    std::size_t bodyLimit = 0;
};

// The services behind the HTTP layer. The calls may come from many threads at once: Admit from
// the threads that serve sockets, so it never waits for the database; Answer from the database's
// own threads, for reads and for writes apart, so that writes waiting for the disk hold up no
// read.
class RequestHandler {
  public:
    virtual ~RequestHandler() = default;
    virtual Admission Admit(const HttpRequest& head) = 0;
    virtual HttpResponse Answer(const HttpRequest& request) = 0;
    // Whether answering may wait for the database; one that never does (a sign-up) is answered
    // by the thread that serves its socket.
    virtual bool UsesDatabase(const HttpRequest& head) const {
        (void)head;
        return true;
    }
};

// Compact, or indented by 2 when `pretty`.
std::string JsonText(const Json& body, bool pretty = false);
HttpResponse JsonReply(int status, const Json& body, bool pretty = false);
HttpResponse JsonTextReply(int status, std::string text);
HttpResponse ErrorReply(int status, const std::string& message);  // {"error": message}
HttpResponse BodyTooLarge();
// 429 with the seconds to wait in Retry-After.
HttpResponse TooManyRequests(int retryAfterSeconds);

// The value of `name` in a query string ("a=1&b=2"), '+' read as a space and escapes decoded.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

}  // namespace topten::server
