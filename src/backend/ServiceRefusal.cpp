// ServiceRefusal: reading the services' error bodies.
#include "backend/ServiceRefusal.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/RetrySchedule.h"

namespace topten {

namespace {

constexpr long kTooManyRequests = 429;

// The identity service may add detail after the code ("TOO_MANY_ATTEMPTS_TRY_LATER : …").
bool Names(const std::string& message, std::string_view code) {
    // The code must be the whole message or be followed by a space, so a longer code that merely
    // begins alike does not match: "USER_DISABLED : text" does, "USER_DISABLED_X" does not. The
    // size is compared first so the index stays inside the string.
    return message == code || (message.starts_with(code) && message.size() > code.size() &&
                               message[code.size()] == ' ');
}

std::string ErrorMessage(const std::string& body) {
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
    // and so yields an empty message.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc.contains("error")) {
        return {};
    }
    const nlohmann::json& error = doc["error"];
    if (error.is_string()) {
        return error.get<std::string>();
    }
    // The key is checked first because operator[] on a const JSON object must not be given a
    // missing key.
    if (error.is_object() && error.contains("message") && error["message"].is_string()) {
        return error["message"].get<std::string>();
    }
    return {};
}

}  // namespace

ServiceRefusal ReadRefusal(const RestError& error) {
    const std::string message = ErrorMessage(error.body);
    if (message == "Auth token is expired" || Names(message, "TOKEN_EXPIRED")) {
        return ServiceRefusal::TokenExpired;
    }
    if (Names(message, "USER_DISABLED")) {
        return ServiceRefusal::UserDisabled;
    }
    // The status comes after the texts, so a 429 whose body names an expired token or a disabled
    // account is still reported as that. With an empty message, only the status can lift the
    // result above Other.
    if (Names(message, "TOO_MANY_ATTEMPTS_TRY_LATER") || error.status == kTooManyRequests) {
        return ServiceRefusal::TooManyAttempts;
    }
    return ServiceRefusal::Other;
}

std::optional<double> RetryAfterSeconds(const RestError& error) {
    const double seconds = RetryAfterSeconds(error.retryAfter);
    // Zero is a real answer ("0" means no wait asked for); only the negative marker becomes
    // nullopt.
    if (seconds < 0) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace topten
