// Request heads as the server reads them: Beast's parser with the server's header limit, then
// the framing rules and the request the services see.
#include <cstddef>
#include <cstdint>

#include "HttpWire.h"

namespace http = boost::beast::http;

// Feeds arbitrary bytes through header parsing, the framing check, the building of the head and
// the writing of a reply, in that order. The results are thrown away and the return value is 0, so
// an input shows a problem only by crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(16 * 1024);
    parser.body_limit(64 * 1024);
    parser.eager(true);
    boost::beast::error_code error;
    boost::asio::const_buffer input(data, size);
    // One put may take only part of the input, so the rest is offered again until the message is
    // done.
    while (input.size() > 0 && !parser.is_done()) {
        const auto used = parser.put(input, error);
        // Without the check for zero progress, a parser waiting for more bytes would keep the loop
        // running forever.
        if (error || used == 0) {
            break;
        }
        input += used;
    }
    if (!parser.is_header_done()) {
        return 0;
    }
    const auto& wire = parser.get();
    const auto declared = parser.content_length();
    // Beast returns a Boost optional here, while the framing check is given a standard one.
    const auto length = declared ? std::optional<std::uint64_t>(*declared) : std::nullopt;
    const auto refusal = topten::server::CheckFraming(wire, parser.chunked(), length);
    const auto head = topten::server::HeadOf(wire, "127.0.0.1");
    (void)head.Param("auth");
    (void)head.Header("if-match");
    const auto reply = topten::server::ToWire(refusal.value_or(topten::server::HttpResponse{}),
                                              head, wire.version(), wire.keep_alive());
    (void)reply;
    return 0;
}
