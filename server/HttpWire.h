// HTTP messages on the wire (Boost.Beast): a request head read into the services' form, the
// framing rules a request must keep, and the one place where replies get their headers.
#pragma once

#include <boost/beast/http.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Http.h"

namespace topten::server {

namespace http = boost::beast::http;

// A reply body shared with the reply cache, sent without copying.
struct SharedTextBody {
    using value_type = std::shared_ptr<const std::string>;

    static std::uint64_t size(const value_type& body) { return body ? body->size() : 0; }

    class writer {
      public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(const http::header<isRequest, Fields>&, const value_type& body) : body_(body) {}

        void init(boost::beast::error_code& error) { error = {}; }

        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error) {
            error = {};
            if (!body_ || body_->empty()) {
                return boost::none;
            }
            return std::make_pair(const_buffers_type(body_->data(), body_->size()), false);
        }

      private:
        const value_type& body_;
    };
};

using WireRequest = http::request<http::string_body>;
using WireResponse = http::response<SharedTextBody>;

// The request's method, target, headers and peer, without its body.
HttpRequest HeadOf(const WireRequest& wire, const std::string& client);

// A refusal when the head breaks the framing rules: a body on a request that takes none, a
// transfer coding other than chunked, a write without a length, too many header fields.
std::optional<HttpResponse> CheckFraming(const WireRequest& wire, bool chunked,
                                         std::optional<std::uint64_t> contentLength);

// `reply` as sent to the client of `request` (the request is empty when none could be read).
WireResponse ToWire(const HttpResponse& reply, const HttpRequest& request, unsigned version,
                    bool keepAlive);

}  // namespace topten::server
