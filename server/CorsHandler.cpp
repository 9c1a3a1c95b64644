// CorsHandler: preflights answered at admission, headers added to what the services answer.
#include "CorsHandler.h"

#include <string>

namespace topten::server {

namespace {

// Wraps another request handler at both its stages. An allowed preflight ends in Admit; other
// requests go on to services_, and AddHeaders appends the policy's headers to whatever reply comes
// back. A missing header reads as an empty string, which the policy never allows as an origin.
std::string HeaderText(const HttpRequest& request, std::string_view name) {
    const auto value = request.Header(name);
    return value ? std::string(*value) : std::string();
}

}  // namespace

Admission CorsHandler::Admit(const HttpRequest& head) {
    if (head.method == "OPTIONS" && head.Header("Access-Control-Request-Method")) {
        if (auto headers = policy_.Preflight(HeaderText(head, "Origin"),
                                             HeaderText(head, "Access-Control-Request-Method"),
                                             HeaderText(head, "Access-Control-Request-Headers"))) {
            HttpResponse reply;
            reply.status = 204;
            reply.headers = std::move(*headers);
            return {reply, 0};
        }
    }
    Admission admission = services_.Admit(head);
    // A reply given at admission has not been through Answer, so it gets its headers here; without
    // one, Answer adds them later.
    if (admission.reply) {
        AddHeaders(head, *admission.reply);
    }
    return admission;
}

HttpResponse CorsHandler::Answer(const HttpRequest& request) {
    HttpResponse reply = services_.Answer(request);
    AddHeaders(request, reply);
    return reply;
}

void CorsHandler::AddHeaders(const HttpRequest& request, HttpResponse& reply) const {
    for (auto& header : policy_.Headers(HeaderText(request, "Origin"))) {
        reply.headers.push_back(std::move(header));
    }
}

}  // namespace topten::server
