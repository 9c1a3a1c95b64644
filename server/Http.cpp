// Reading request bodies within the size limit and writing JSON replies.
#include "Http.h"

namespace topten::server {

void SendJson(httplib::Response& response, int status, const Json& body, bool pretty) {
    response.status = status;
    response.set_content(body.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace),
                         "application/json; charset=utf-8");
}

std::optional<std::string> ReadBody(const httplib::ContentReader& reader, std::size_t maxBytes,
                                    httplib::Response& response) {
    std::string body;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t length) {
        tooLarge = body.size() + length > maxBytes;
        if (!tooLarge) {
            body.append(data, length);
        }
        return !tooLarge;
    });
    if (complete && !tooLarge) {
        return body;
    }
    // httplib refuses a declared Content-Length beyond the limit with 413 before reading.
    if (tooLarge || response.status == 413) {
        SendBodyTooLarge(response);
    } else {
        SendJson(response, 400, {{"error", "The request body could not be read."}});
    }
    response.set_header("Connection", "close");
    return std::nullopt;
}

void SendBodyTooLarge(httplib::Response& response) {
    SendJson(response, 400,
             {{"error",
               "Data to write exceeds the maximum size that can be modified with a single "
               "request."}});
}

}  // namespace topten::server
