// HTTP messages on the wire: reading request heads, the framing rules, reply headers.
#include "HttpWire.h"

namespace topten::server {

namespace {

// Translates between Beast messages and the services' own request and reply types, and vets a
// request from its head alone. The three steps share no state: the head is copied out, the framing
// is checked against the body length the caller found, and the finished reply is turned back into
// a wire message. A framing refusal also ends the connection, through the reply's close flag,
// which overrides keep-alive when the reply is converted.
constexpr std::size_t kMaxHeaderFields = 100;

// The path and query of an absolute-form target ("http://host/a.json?x" gives "/a.json?x"); the
// target itself in origin form.
std::string_view OriginForm(std::string_view target) {
    const auto scheme = target.find("://");
    if (target.starts_with('/') || scheme == std::string_view::npos) {
        return target;
    }
    const auto rest = target.substr(scheme + 3);
    const auto path = rest.find_first_of("/?");
    if (path == std::string_view::npos) {
        return "/";
    }
    return rest.substr(path);
}

bool TakesBody(http::verb method) {
    return method == http::verb::put || method == http::verb::patch || method == http::verb::post ||
           method == http::verb::delete_;
}

}  // namespace

HttpRequest HeadOf(const WireRequest& wire, const std::string& client) {
    HttpRequest head;
    head.method = std::string(wire.method_string());
    head.target =
        std::string(OriginForm(std::string_view(wire.target().data(), wire.target().size())));
    head.client = client;
    for (const auto& field : wire) {
        head.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    return head;
}

std::optional<HttpResponse> CheckFraming(const WireRequest& wire, bool chunked,
                                         std::optional<std::uint64_t> contentLength) {
    auto refuse = [](int status, const std::string& message) {
        auto reply = ErrorReply(status, message);
        reply.close = true;
        return reply;
    };
    if (static_cast<std::size_t>(std::distance(wire.begin(), wire.end())) > kMaxHeaderFields) {
        return refuse(431, "Request header fields too large.");
    }
    // HTTP/1.1 names its host exactly once; two could route one request two ways.
    const auto hosts = wire.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && wire.version() >= 11)) {
        return refuse(400, "Request refused (HTTP 400).");
    }
    const auto target = OriginForm(std::string_view(wire.target().data(), wire.target().size()));
    if (!target.starts_with('/')) {
        return refuse(400, "Request refused (HTTP 400).");
    }
    // Anything but exactly "chunked" would let a proxy and this server disagree on the length.
    const auto coding = wire.find(http::field::transfer_encoding);
    if (coding != wire.end() && !boost::beast::iequals(coding->value(), "chunked")) {
        return refuse(501, "Transfer-Encoding other than chunked is not supported.");
    }
    const bool hasBody = chunked || contentLength.value_or(0) > 0;
    if (!TakesBody(wire.method()) && hasBody) {
        return refuse(400, "This request takes no body.");
    }
    if (wire.method() != http::verb::delete_ && TakesBody(wire.method()) && !chunked &&
        !contentLength) {
        return refuse(411, "A request body needs a Content-Length or chunked encoding.");
    }
    return std::nullopt;
}

WireResponse ToWire(const HttpResponse& reply, const HttpRequest& request, unsigned version,
                    bool keepAlive) {
    WireResponse wire{static_cast<http::status>(reply.status), version};
    if (reply.body) {
        wire.set(http::field::content_type, "application/json; charset=utf-8");
    }
    if (!reply.etag.empty()) {
        wire.set(http::field::etag, reply.etag);
    }
    for (const auto& [name, value] : reply.headers) {
        wire.set(name, value);
    }
    wire.keep_alive(keepAlive && !reply.close);
    if (request.method == "HEAD") {
        // The length the GET would send, and no body.
        wire.content_length(SharedTextBody::size(reply.body));
        return wire;
    }
    wire.body() = reply.body;
    wire.prepare_payload();
    return wire;
}

}  // namespace topten::server
