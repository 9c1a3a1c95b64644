// CorsHttp: the policy's answers as httplib headers.
#include "CorsHttp.h"

namespace topten::server {

// Applies the policy to httplib's request and response types. AnswerPreflight reports whether it
// has answered the request, and leaves the response untouched when it returns false, so normal
// handling can go on. AddCorsHeaders may run more than once on the same response.
bool AnswerPreflight(const CorsPolicy& cors, const httplib::Request& request,
                     httplib::Response& response) {
    if (request.method != "OPTIONS" || !request.has_header("Access-Control-Request-Method")) {
        return false;
    }
    const auto headers = cors.Preflight(request.get_header_value("Origin"),
                                        request.get_header_value("Access-Control-Request-Method"),
                                        request.get_header_value("Access-Control-Request-Headers"));
    if (!headers) {
        return false;
    }
    response.status = 204;
    for (const auto& [name, value] : *headers) {
        response.set_header(name, value);
    }
    return true;
}

void AddCorsHeaders(const CorsPolicy& cors, const httplib::Request& request,
                    httplib::Response& response) {
    // Error replies pass here after their handler did: each header once.
    for (const auto& [name, value] : cors.Headers(request.get_header_value("Origin"))) {
        // httplib's set_header adds a second entry rather than replacing the first, and browsers
        // reject a reply with two allowed-origin values.
        if (!response.has_header(name)) {
            response.set_header(name, value);
        }
    }
}

}  // namespace topten::server
