// E-mail and password accounts in the identity service's shapes: accounts:update links an e-mail
// and password to the signed-in identity, accounts:signInWithPassword signs in as it again.
#pragma once

#include <cstddef>
#include <string>

#include "AccountStore.h"
#include "FailedAttempts.h"
#include "Http.h"
#include "Throttle.h"
#include "Tokens.h"

namespace topten::server {

class AccountsApi {
  public:
    AccountsApi(const TokenSigner& tokens, std::string apiKey, AccountStore& accounts,
                std::size_t bodyLimit, RefusalLog& refusals);

    // POST /v1/accounts:update and POST /v1/accounts:signInWithPassword.
    static bool Serves(const HttpRequest& head);
    Admission Admit(const HttpRequest& head) const;
    HttpResponse Answer(const HttpRequest& request);

    static constexpr std::size_t kMinPasswordLength = 8;

  private:
    HttpResponse Link(const HttpRequest& request, const Json& body);
    HttpResponse SignIn(const HttpRequest& request, const Json& body);
    Json Tokens(const std::string& uid) const;

    const TokenSigner& tokens_;
    std::string apiKey_;
    AccountStore& accounts_;
    std::size_t bodyLimit_;
    RefusalLog& refusals_;
    FailedAttempts perAccount_;
    FailedAttempts perAddress_;
};

}  // namespace topten::server
