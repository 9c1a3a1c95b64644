// Settings of the libcurl transport: time-outs, trusted certificates, reply size limit, log.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace topten {

class Log;

struct CurlRestOptions {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    // The whole request, so a server that accepts and never answers cannot hold the game.
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(30);
    // PEM file of trusted certificate authorities; empty means the system's store. TLS peers and
    // host names are always verified.
    std::string caFile;
    // A larger reply body is a failure.
    std::size_t maxReplyBytes = std::size_t{64} * 1024 * 1024;
    // Where refusals and transport failures are written; not owned, may be null.
    Log* log = nullptr;
};

}  // namespace topten
