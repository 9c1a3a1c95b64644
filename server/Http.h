// Reading request bodies within the size limit and writing JSON replies.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>

#include "Tree.h"

namespace topten::server {

void SendJson(httplib::Response& response, int status, const Json& body, bool pretty = false);

// The whole body, or nothing (with a 400 reply that closes the connection) once it grows past
// `maxBytes`. Chunked bodies are read this way too, so no body is held beyond the limit.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader, std::size_t maxBytes,
                                    httplib::Response& response);

void SendBodyTooLarge(httplib::Response& response);

}  // namespace topten::server
