// The HTTP/1.1 layer, on Boost.Beast and Boost.Asio: strict request parsing (conflicting framing
// refused), pipelined requests answered in order, header size and count limits, deadlines for
// every stage of a connection, caps on connections in total and per client address, and TLS.
// Slow clients cost a socket and a small buffer, never a thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Http.h"
#include "Settings.h"
#include "Throttle.h"

namespace topten::server {

class HttpServer {
  public:
    HttpServer(const Settings& settings, RequestHandler& handler, RefusalLog& refusals);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Loads the TLS files and binds; the port listened on, or nothing with the problem set.
    std::optional<int> Listen(std::string& problem);
    // Serves on `threads` threads until Stop, SIGINT or SIGTERM.
    void Run();
    void Stop();  // from any thread

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace topten::server
