// The identity service: anonymous sign-up and token refresh, in the hosted service's request and
// reply shapes.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

#include "Tokens.h"

namespace topten::server {

class IdentityApi {
  public:
    IdentityApi(const TokenSigner& tokens, std::string apiKey, std::size_t maxBodyBytes);

    // POST /v1/accounts:signUp?key=KEY and POST /v1/token?key=KEY.
    void Register(httplib::Server& server);

  private:
    void SignUp(const httplib::Request& request, const std::string& body,
                httplib::Response& response) const;
    void Refresh(const httplib::Request& request, const std::string& body,
                 httplib::Response& response) const;
    bool HasValidKey(const httplib::Request& request, httplib::Response& response) const;

    const TokenSigner& tokens_;
    std::string apiKey_;
    std::size_t maxBodyBytes_;
};

}  // namespace topten::server
