// The CORS policy on the HTTP server: preflights answered before routing, headers added to
// every reply after it, error replies included.
#pragma once

#include <httplib.h>

#include "Cors.h"

namespace topten::server {

// True when `request` was an allowed preflight and `response` is now its 204 answer.
bool AnswerPreflight(const CorsPolicy& cors, const httplib::Request& request,
                     httplib::Response& response);
void AddCorsHeaders(const CorsPolicy& cors, const httplib::Request& request,
                    httplib::Response& response);

}  // namespace topten::server
