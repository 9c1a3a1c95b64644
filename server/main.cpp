// topten-server: the local stand-in for the game's identity service and JSON tree database.
// Prints {"listening": URL} as its first stdout line once it accepts connections; stops on
// SIGINT or SIGTERM.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "CorsHttp.h"
#include "DatabaseApi.h"
#include "Http.h"
#include "IdentityApi.h"
#include "Secrets.h"
#include "Seed.h"
#include "Settings.h"
#include "Store.h"
#include "Tokens.h"

namespace topten::server {

namespace {

int Fail(const std::string& message) {
    std::cerr << "topten-server: " << message << "\n";
    return 1;
}

std::unique_ptr<httplib::Server> MakeHttpServer(const Settings& settings) {
    if (!settings.tlsCert) {
        return std::make_unique<httplib::Server>();
    }
    auto server =
        std::make_unique<httplib::SSLServer>(settings.tlsCert->c_str(), settings.tlsKey->c_str());
    if (!server->is_valid()) {
        return nullptr;
    }
    return server;
}

void Configure(httplib::Server& server, const Settings& settings, const CorsPolicy& cors) {
    // httplib takes ownership of the pool it is handed.
    const auto threads = settings.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_keep_alive_max_count(1000);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(settings.maxBodyBytes);
    server.set_error_handler([&cors](const httplib::Request& request, httplib::Response& response) {
        AddCorsHeaders(cors, request, response);
        if (!response.body.empty()) {
            return;
        }
        if (response.status == 413) {
            SendBodyTooLarge(response);
        } else {
            SendJson(
                response, response.status,
                {{"error", response.status == 404 ? "Not found."
                                                  : "Request refused (HTTP " +
                                                        std::to_string(response.status) + ")."}});
        }
    });
    // Only writes read their bodies within the limit, so nothing else may bring a chunked one.
    server.set_pre_routing_handler(
        [&cors](const httplib::Request& request, httplib::Response& response) {
            if (AnswerPreflight(cors, request, response)) {
                return httplib::Server::HandlerResponse::Handled;
            }
            const bool chunked =
                request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
            const bool takesBody = request.method == "PUT" || request.method == "PATCH" ||
                                   request.method == "POST" || request.method == "DELETE";
            if (!chunked || takesBody) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            SendJson(response, 400, {{"error", "This request takes no body."}});
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        });
    server.set_post_routing_handler(
        [&cors](const httplib::Request& request, httplib::Response& response) {
            AddCorsHeaders(cors, request, response);
        });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::cerr << "topten-server: request failed: " << e.what() << "\n";
            }
            SendJson(response, 500, {{"error", "Internal server error."}});
        });
}

std::string ListeningUrl(const Settings& settings, int port) {
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    const auto host = ipv6 ? "[" + settings.host + "]" : settings.host;
    return std::string(settings.tlsCert ? "https" : "http") + "://" + host + ":" +
           std::to_string(port) + "/";
}

int Run(const Settings& settings) {
    // Everything the server creates (database, secrets) is for its owner only.
    umask(077);
    std::error_code error;
    std::filesystem::create_directories(settings.dataDir, error);
    if (error) {
        return Fail(settings.dataDir.string() + ": " + error.message());
    }
    std::string problem;
    const auto signingSecret = LoadOrCreateSecret(settings.dataDir / "signing-secret", problem);
    const auto adminSecret =
        signingSecret ? LoadOrCreateSecret(settings.adminSecretFile, problem) : std::nullopt;
    if (!adminSecret) {
        return Fail(problem);
    }
    std::unique_ptr<Store> store;
    try {
        store = std::make_unique<Store>(settings.dataDir / "topten.sqlite3");
        if (settings.seedDir) {
            const auto seeded = SeedDatabase(*store, *settings.seedDir);
            if (!seeded.ok) {
                return Fail("seed: " + seeded.message);
            }
            std::cerr << "topten-server: " << seeded.message << "\n";
        }
    } catch (const StoreError& e) {
        return Fail(e.what());
    }

    const TokenSigner tokens(*signingSecret, settings.tokenLifetimeSeconds);
    IdentityApi identity(tokens, settings.apiKey, settings.maxBodyBytes);
    DatabaseApi database(*store, tokens, *adminSecret, settings.maxBodyBytes);
    auto server = MakeHttpServer(settings);
    if (!server) {
        return Fail("cannot load the TLS certificate or key");
    }
    const CorsPolicy cors(settings.allowedOrigins);
    Configure(*server, settings, cors);
    identity.Register(*server);
    database.Register(*server);

    // Signals are taken by one waiting thread, started before any other thread exists.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    // httplib listens with a backlog of 5; a burst of new connections needs more room.
    int listenFd = -1;
    server->set_socket_options([&listenFd](socket_t fd) {
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listenFd = fd;
    });
    const int port =
        settings.port == 0
            ? server->bind_to_any_port(settings.host)
            : (server->bind_to_port(settings.host, settings.port) ? settings.port : -1);
    if (port < 0) {
        return Fail("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    }
    listen(listenFd, SOMAXCONN);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->stop();
    });
    std::cout << Json{{"listening", ListeningUrl(settings, port)}}.dump() << std::endl;
    const bool served = server->listen_after_bind();
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : Fail("the server stopped unexpectedly");
}

}  // namespace

}  // namespace topten::server

int main(int argc, char** argv) {
    const auto parsed = topten::server::ParseSettings(argc, argv);
    if (!parsed.settings) {
        std::cerr << parsed.message;
        return parsed.message.starts_with("usage") ? 0 : 2;
    }
    return topten::server::Run(*parsed.settings);
}
