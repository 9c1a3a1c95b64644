// The HTTP/1.1 layer: the listening socket, the caps on connections, and the threads.
#include "HttpServer.h"

#include <sys/resource.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <iostream>
#include <thread>
#include <vector>

#include "HttpSession.h"

namespace topten::server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Descriptors beside the connections: the database, its journal, the listening socket.
constexpr std::size_t kSpareDescriptors = 64;

// Raises the soft limit on open files towards `wanted`, as far as the hard limit allows.
void AllowDescriptors(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) {
        return;
    }
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, wanted);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

class HttpServer::Impl {
  public:
    Impl(const Settings& settings, RequestHandler& handler, RefusalLog& refusals)
        : settings_(settings),
          context_{settings.limits, handler, refusals},
          slots_(settings.limits.maxConnections, settings.limits.maxConnectionsPerClient),
          loops_(MakeLoops(settings.threads)),
          acceptor_(*loops_.front()),
          stopSignals_(*loops_.front(), SIGINT, SIGTERM) {}

    std::optional<int> Listen(std::string& problem) {
        if (settings_.tlsCert && !LoadTls(problem)) {
            return std::nullopt;
        }
        AllowDescriptors(settings_.limits.maxConnections + kSpareDescriptors);
        beast::error_code error;
        const auto address = net::ip::make_address(settings_.host, error);
        if (error) {
            problem = "cannot listen on " + settings_.host + ": " + error.message();
            return std::nullopt;
        }
        const tcp::endpoint endpoint(address, static_cast<unsigned short>(settings_.port));
        acceptor_.open(endpoint.protocol(), error);
        if (!error) {
            acceptor_.set_option(net::socket_base::reuse_address(true), error);
            acceptor_.bind(endpoint, error);
        }
        if (!error) {
            acceptor_.listen(net::socket_base::max_listen_connections, error);
        }
        if (error) {
            problem = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port) +
                      ": " + error.message();
            return std::nullopt;
        }
        return acceptor_.local_endpoint().port();
    }

    void Run() {
        stopSignals_.async_wait([this](beast::error_code error, int) {
            if (!error) {
                Stop();
            }
        });
        Accept();
        std::vector<net::executor_work_guard<net::io_context::executor_type>> busy;
        for (auto& loop : loops_) {
            busy.push_back(net::make_work_guard(*loop));
        }
        std::vector<std::thread> threads;
        for (std::size_t i = 1; i < loops_.size(); ++i) {
            threads.emplace_back([this, i] { loops_[i]->run(); });
        }
        loops_.front()->run();
        for (auto& thread : threads) {
            thread.join();
        }
    }

    void Stop() {
        for (auto& loop : loops_) {
            loop->stop();
        }
    }

  private:
    bool LoadTls(std::string& problem) {
        tls_.emplace(net::ssl::context::tls_server);
        tls_->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                          net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                          net::ssl::context::no_tlsv1_1);
        beast::error_code error;
        tls_->use_certificate_chain_file(settings_.tlsCert->string(), error);
        if (!error) {
            tls_->use_private_key_file(settings_.tlsKey->string(), net::ssl::context::pem, error);
        }
        if (error) {
            problem = "cannot load the TLS certificate or key";
            return false;
        }
        return true;
    }

    // One event loop per thread, each with its own share of the connections: threads never
    // contend for a loop, and a request that waits for the database holds up only its own loop.
    static std::vector<std::unique_ptr<net::io_context>> MakeLoops(std::size_t count) {
        std::vector<std::unique_ptr<net::io_context>> loops;
        for (std::size_t i = 0; i < count; ++i) {
            loops.push_back(std::make_unique<net::io_context>(1));
        }
        return loops;
    }

    void Accept() {
        next_ = (next_ + 1) % loops_.size();
        acceptor_.async_accept(*loops_[next_], [this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                Open(std::move(socket));
            }
            Accept();
        });
    }

    void Open(tcp::socket socket) {
        beast::error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) {
            return;
        }
        const auto client = peer.address().to_string();
        auto slot = slots_.Take(client);
        if (!slot) {
            context_.refusals.Note(client, "a connection over the cap",
                                   std::chrono::steady_clock::now());
            return;  // closed as the socket goes
        }
        socket.set_option(tcp::no_delay(true), error);
        if (tls_) {
            std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(socket), *tls_), client,
                                                     std::move(*slot), context_)
                ->Start();
        } else {
            std::make_shared<HttpSession<PlainStream>>(PlainStream(std::move(socket)), client,
                                                       std::move(*slot), context_)
                ->Start();
        }
    }

    const Settings& settings_;
    SessionContext context_;
    ConnectionSlots slots_;
    // The TLS context outlives the loops, whose connections use it until they are destroyed.
    std::optional<net::ssl::context> tls_;
    std::vector<std::unique_ptr<net::io_context>> loops_;
    std::size_t next_ = 0;  // the loop that takes the next connection
    tcp::acceptor acceptor_;
    net::signal_set stopSignals_;  // SIGINT and SIGTERM end Run
};

HttpServer::HttpServer(const Settings& settings, RequestHandler& handler, RefusalLog& refusals)
    : impl_(std::make_unique<Impl>(settings, handler, refusals)) {}

HttpServer::~HttpServer() = default;

std::optional<int> HttpServer::Listen(std::string& problem) {
    return impl_->Listen(problem);
}

void HttpServer::Run() {
    impl_->Run();
}

void HttpServer::Stop() {
    impl_->Stop();
}

}  // namespace topten::server
