// The HTTP/1.1 layer: the listening socket, the caps on connections, and the threads.
#include "HttpServer.h"

#include <sys/resource.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/signal_set.hpp>

#include <algorithm>
#include <iostream>
#include <thread>
#include <vector>

#include "HttpSession.h"
#include "TlsPolicy.h"

namespace topten::server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Descriptors beside the connections: the database, its journal, the listening socket, and the
// connections being refused.
constexpr std::size_t kMostRefusing = 256;
constexpr std::size_t kSpareDescriptors = 64 + kMostRefusing;
constexpr int kRetryAfterSeconds = 5;

// Raises the soft limit on open files towards `wanted`, as far as the hard limit allows.
void AllowDescriptors(std::size_t wanted) {
    rlimit limit{};
    // Failing to read or raise the limit is not an error: the server carries on with the
    // descriptors it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) {
        return;
    }
    // With a soft limit of 1024, a hard one of 4096 and 10064 wanted, the soft limit becomes 4096.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, wanted);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

class HttpServer::Impl {
  public:
    Impl(const Settings& settings, RequestHandler& handler, RefusalLog& refusals)
        : settings_(settings),
          requestsPerClient_(static_cast<double>(settings.limits.requestsPerSecondPerClient),
                             std::chrono::seconds(1),
                             2.0 * static_cast<double>(settings.limits.requestsPerSecondPerClient)),
          context_{settings.limits, handler, refusals, requestsPerClient_, idle_, reads_, writes_},
          slots_(settings.limits.maxConnections, settings.limits.maxConnectionsPerClient),
          refusing_(kMostRefusing, kMostRefusing),
          loops_(MakeLoops(settings.threads)),
          acceptor_(*loops_.front()),
          stopSignals_(*loops_.front(), SIGINT, SIGTERM),
          reads_(settings.databaseThreads),
          writes_(settings.writeThreads) {}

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
        }
        if (!error && address.is_v6() && address.to_v6().is_unspecified()) {
            // "::" takes IPv4 clients too, whatever the system's default.
            acceptor_.set_option(net::ip::v6_only(false), error);
        }
        if (!error) {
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
        reads_.join();
        writes_.join();
    }

    void Stop() {
        for (auto& loop : loops_) {
            loop->stop();
        }
        reads_.stop();
        writes_.stop();
    }

  private:
    bool LoadTls(std::string& problem) {
        tls_.emplace(net::ssl::context::tls_server);
        tls_->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                          net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                          net::ssl::context::no_tlsv1_1);
        if (!ApplyTlsPolicy(*tls_)) {
            problem = "cannot set the TLS versions and cipher suites";
            return false;
        }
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
            // The hint of 1 tells Asio that a single thread runs this loop, which holds as Run
            // gives each loop one thread. The count must be at least 1, because the acceptor needs
            // a front loop and Accept divides by the number of loops.
            loops.push_back(std::make_unique<net::io_context>(1));
        }
        return loops;
    }

    void Accept() {
        // Advances before use, so with three loops the connections go to 1, 2, 0, 1 and so on.
        next_ = (next_ + 1) % loops_.size();
        // The new socket is tied to the chosen loop, but this handler runs on the acceptor's loop.
        // One accept is pending at a time, so next_ needs no lock.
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
        bool full = false;
        // At a cap, the connection that has waited longest for its next request (in total, or of
        // this address) makes room; its place is given back as soon as its own thread has closed
        // it.
        auto slot = slots_.Take(client, false, &full);
        if (!slot && idle_.CloseLongestIdle(full ? nullptr : &client)) {
            slot.emplace(*slots_.Take(client, true));
        }
        socket.set_option(tcp::no_delay(true), error);
        if (slot) {
            Serve(std::move(socket), client, std::move(*slot), std::nullopt);
            return;
        }
        context_.refusals.Note(client, "a connection over the cap",
                               std::chrono::steady_clock::now());
        // Refusals are answered too, a bounded number at once; beyond that they are closed.
        if (auto refusing = refusing_.Take(client)) {
            auto refusal = ErrorReply(503, "Too many connections; try again later.");
            refusal.headers.emplace_back("Retry-After", std::to_string(kRetryAfterSeconds));
            refusal.close = true;
            Serve(std::move(socket), client, std::move(*refusing), std::move(refusal));
        }
    }

    void Serve(tcp::socket socket, const std::string& client, ConnectionSlots::Slot slot,
               std::optional<HttpResponse> refusal) {
        if (tls_) {
            Start<TlsStream>(TlsStream(std::move(socket), *tls_), client, std::move(slot),
                             std::move(refusal));
        } else {
            Start<PlainStream>(PlainStream(std::move(socket)), client, std::move(slot),
                               std::move(refusal));
        }
    }

    template <class Stream>
    void Start(Stream stream, const std::string& client, ConnectionSlots::Slot slot,
               std::optional<HttpResponse> refusal) {
        if (refusal) {
            std::make_shared<HttpSession<Stream>>(std::move(stream), std::move(slot),
                                                  std::move(*refusal), context_)
                ->Start();
        } else {
            std::make_shared<HttpSession<Stream>>(std::move(stream), client, std::move(slot),
                                                  context_)
                ->Start();
        }
    }

    const Settings& settings_;
    RateLimiter requestsPerClient_;
    IdleConnections idle_;
    SessionContext context_;
    ConnectionSlots slots_;
    ConnectionSlots refusing_;  // connections being answered that they are over a cap
    // The TLS context outlives the loops, whose connections use it until they are destroyed.
    std::optional<net::ssl::context> tls_;
    std::vector<std::unique_ptr<net::io_context>> loops_;
    std::size_t next_ = 0;  // the loop that takes the next connection
    tcp::acceptor acceptor_;
    net::signal_set stopSignals_;  // SIGINT and SIGTERM end Run
    // Last, so that it is gone, and the requests it still held with it, before the loops whose
    // connections they answer.
    net::thread_pool reads_;
    net::thread_pool writes_;
};

HttpServer::HttpServer(const Settings& settings, RequestHandler& handler, RefusalLog& refusals)
    : impl_(std::make_unique<Impl>(settings, handler, refusals)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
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
