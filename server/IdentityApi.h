// The identity service: anonymous sign-up and token refresh, in the hosted service's request and
// reply shapes.
#pragma once

#include <cstddef>
#include <string>

#include "Http.h"
#include "Settings.h"
#include "Throttle.h"
#include "Tokens.h"

namespace topten::server {

class IdentityApi {
  public:
    IdentityApi(const TokenSigner& tokens, std::string apiKey, std::size_t maxBodyBytes,
                const Limits& limits, RefusalLog& refusals);

    // Whether the request is one of POST /v1/accounts:signUp?key=KEY and POST /v1/token?key=KEY.
    static bool Serves(const HttpRequest& head);
    // Sign-ups beyond the rate of one client address are refused before their body is read.
    Admission Admit(const HttpRequest& head);
    HttpResponse Answer(const HttpRequest& request) const;

  private:
    HttpResponse SignUp(const HttpRequest& request) const;
    HttpResponse Refresh(const HttpRequest& request) const;
    bool HasValidKey(const HttpRequest& request) const;

    const TokenSigner& tokens_;
    std::string apiKey_;
    std::size_t maxBodyBytes_;
    const Limits& limits_;
    RefusalLog& refusals_;
    RateLimiter signUps_;
};

}  // namespace topten::server
