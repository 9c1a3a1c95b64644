// ServiceRefusal: what a refused request's error body says the game should do. The database
// answers {"error": "…"}; the identity service answers {"error": {"code": N, "message": "…",
// "errors": [ … ]}}. Only the refusals the game acts on are told apart.
#pragma once

#include <optional>

#include "platform/Rest.h"

namespace topten {

enum class ServiceRefusal {
    Other,
    TokenExpired,     // "Auth token is expired" or "TOKEN_EXPIRED": renew the token and repeat
    TooManyAttempts,  // "TOO_MANY_ATTEMPTS_TRY_LATER" or status 429: wait, then repeat
    UserDisabled,     // "USER_DISABLED": the account may not write any more
};

ServiceRefusal ReadRefusal(const RestError& error);

// Seconds the refusal's Retry-After asks for (delay-seconds only); nullopt when it names none.
std::optional<double> RetryAfterSeconds(const RestError& error);

}  // namespace topten
