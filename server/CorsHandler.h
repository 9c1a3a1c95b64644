// CorsHandler: the services behind a CORS policy. An allowed web page's preflight is answered
// from its head (204 with the policy's headers) and never reaches the services; every reply to
// an allowed origin, refusals included, carries the policy's headers, so the page sees the
// services' statuses. Requests from other origins, or without one, pass through unchanged.
#pragma once

#include "Cors.h"
#include "Http.h"

namespace topten::server {

class CorsHandler : public RequestHandler {
  public:
    CorsHandler(const CorsPolicy& policy, RequestHandler& services)
        : policy_(policy), services_(services) {}

    Admission Admit(const HttpRequest& head) override;
    HttpResponse Answer(const HttpRequest& request) override;
    bool UsesDatabase(const HttpRequest& head) const override {
        return services_.UsesDatabase(head);
    }

  private:
    void AddHeaders(const HttpRequest& request, HttpResponse& reply) const;

    const CorsPolicy& policy_;
    RequestHandler& services_;
};

}  // namespace topten::server
