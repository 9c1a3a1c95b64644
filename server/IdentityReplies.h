// The identity service's reply pieces shared by its endpoints: the hosted error shape and the
// reading of a JSON request body.
#pragma once

#include <optional>
#include <string>

#include "Http.h"

namespace topten::server {

// 400 with {"error": {"code", "message", "errors": [{message, domain, reason}], "status"}}.
HttpResponse IdentityError(const std::string& message, const std::string& reason = "invalid");

// An empty body counts as an empty object; anything else must be a JSON object.
std::optional<Json> JsonObjectBody(const std::string& text);

// The member's string value; "" when it is absent or not a string.
std::string StringMember(const Json& object, const char* key);

}  // namespace topten::server
