// The identity service's shared reply pieces.
#include "IdentityReplies.h"

namespace topten::server {

HttpResponse IdentityError(const std::string& message, const std::string& reason) {
    const Json error = {
        {"error",
         {{"code", 400},
          {"message", message},
          {"errors",
           Json::array({{{"message", message}, {"domain", "global"}, {"reason", reason}}})},
          {"status", "INVALID_ARGUMENT"}}}};
    return JsonReply(400, error);
}

std::optional<Json> JsonObjectBody(const std::string& text) {
    if (text.empty()) {
        return Json::object();
    }
    auto body = Json::parse(text, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

std::string StringMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace topten::server
