// Loopback peers and the poll loop of the transport tests.
#include "NetTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/WaitUntil.h"

namespace topten::test {

namespace {

constexpr auto kPollStep = std::chrono::milliseconds(1);

// A TCP socket bound to 127.0.0.1 on a free port, and that port.
std::pair<int, int> BindLoopback() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        return {-1, 0};
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return {fd, ntohs(address.sin_port)};
}

bool WaitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, milliseconds) == 1;
}

std::string LoopbackUrl(int port, std::string_view pathAndQuery, std::string_view scheme = "http",
                        std::string_view host = "127.0.0.1") {
    return std::string(scheme) + "://" + std::string(host) + ":" + std::to_string(port) +
           std::string(pathAndQuery);
}

}  // namespace

bool PollUntil(Rest& rest, const std::function<bool()>& done, std::chrono::milliseconds limit,
               bool* polling) {
    return WaitUntil(done, limit, [&] {
        if (polling != nullptr) {
            *polling = true;
        }
        rest.Poll();
        if (polling != nullptr) {
            *polling = false;
        }
        std::this_thread::sleep_for(kPollStep);
    });
}

ReplyServer::ReplyServer() : ReplyServer(std::make_unique<httplib::Server>(), "http") {}

ReplyServer::ReplyServer(const TestCertificate& certificate)
    : ReplyServer(std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(),
                                                       certificate.key.c_str()),
                  "https") {}

ReplyServer::ReplyServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Firebase-ETag", "etag-1");
        response.set_content(request.method + "|" + request.get_header_value("Content-Type") + "|" +
                                 request.get_header_value("X-Test") + "|" + request.body,
                             "text/plain");
    };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Put("/echo", echo);
    server_->Patch("/echo", echo);
    server_->Delete("/echo", echo);
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& request,
                                        httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("status " + std::string(request.matches[1]) + " body", "text/plain");
    });
    server_->Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/echo");
    });
    server_->Get(
        R"(/bytes/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
    server_->Get(
        R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t total = std::stoul(request.matches[1]);
            response.set_chunked_content_provider(
                "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<std::size_t>(100, total - offset), 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
    server_->Get(R"(/gate/(\d+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     const int expected = std::stoi(request.matches[1]);
                     std::unique_lock lock(gateMutex_);
                     ++atGate_;
                     gateOpened_.notify_all();
                     const bool together = gateOpened_.wait_for(
                         lock, std::chrono::seconds(5), [&] { return atGate_ >= expected; });
                     response.set_content(together ? "together" : "alone", "text/plain");
                 });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    WaitUntil([this] { return server_->is_running(); }, std::chrono::seconds(5), kPollStep);
}

ReplyServer::~ReplyServer() {
    server_->stop();
    thread_.join();
}

std::string ReplyServer::Url(std::string_view pathAndQuery, std::string_view host) const {
    return LoopbackUrl(port_, pathAndQuery, scheme_, host);
}

RawPeer::RawPeer(std::string reply, After after) : reply_(std::move(reply)), after_(after) {
    std::tie(listener_, port_) = BindLoopback();
    listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
}

RawPeer::~RawPeer() {
    stop_ = true;
    thread_.join();
    for (int fd : held_) {
        close(fd);
    }
    close(listener_);
}

std::string RawPeer::Url(std::string_view pathAndQuery) const {
    return LoopbackUrl(port_, pathAndQuery);
}

void RawPeer::Serve() {
    while (!stop_) {
        if (!WaitReadable(listener_, 20)) {
            continue;
        }
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        if (!reply_.empty() && WaitReadable(connection, 2000)) {
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            (void)send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        }
        if (after_ == After::Close) {
            close(connection);
        } else {
            held_.push_back(connection);
        }
    }
}

int ClosedPort() {
    const auto [fd, port] = BindLoopback();
    close(fd);
    return port;
}

}  // namespace topten::test
