// Test harness for topten-server: data directories, the server process and an HTTP client.
#include "ServerHarness.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

namespace topten::server::test {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopTimeout = std::chrono::seconds(20);

topten::test::ChildSetup ServerCommand(const std::filesystem::path& dataDir,
                                       const std::vector<std::string>& extraArgs,
                                       const std::filesystem::path& errorFile) {
    topten::test::ChildSetup setup;
    setup.errorFile = errorFile;
    setup.arguments = {TOPTEN_SERVER_BINARY, "--data", dataDir.string(), "--port", "0"};
    setup.arguments.insert(setup.arguments.end(), extraArgs.begin(), extraArgs.end());
    return setup;
}

}  // namespace

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TOPTEN_SERVER_FIXTURES) / name;
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir,
                             std::vector<std::string> extraArgs,
                             const std::filesystem::path& errorFile)
    : dataDir_(dataDir), process_(ServerCommand(dataDir, extraArgs, errorFile)) {
    if (!process_.Started()) {
        return;
    }
    const auto line = Json::parse(process_.ReadLine(kStartTimeout).value_or(""), nullptr, false);
    if (line.is_object() && line.size() == 1 && line.contains("listening") &&
        line["listening"].is_string()) {
        url_ = line["listening"].get<std::string>();
    }
}

ServerProcess::~ServerProcess() {
    process_.Terminate();
    process_.Wait(kStopTimeout);
}

std::string ServerProcess::AdminSecret() const {
    std::ifstream in(dataDir_ / "admin-secret");
    std::string secret;
    in >> secret;
    return secret;
}

int ServerProcess::Port() const {
    const auto colon = url_.rfind(':');
    return colon == std::string::npos ? 0 : std::stoi(url_.substr(colon + 1));
}

long ServerProcess::PeakMemoryKiB() const {
    // The server is the child of this process whose command line names its data directory.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        long parent = 0;
        if (!(stat >> pid >> name >> state >> parent) || parent != getpid()) {
            continue;
        }
        std::ifstream commandLine(entry.path() / "cmdline");
        const std::string arguments((std::istreambuf_iterator<char>(commandLine)), {});
        if (arguments.find(dataDir_.string()) == std::string::npos) {
            continue;
        }
        std::ifstream status(entry.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stol(line.substr(6));
            }
        }
    }
    return 0;
}

int ServerProcess::WaitExit() {
    return process_.Wait(kStopTimeout);
}

std::string Reply::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

Api::Api(const std::string& url)
    : client_(std::make_unique<httplib::Client>(url.ends_with("/") ? url.substr(0, url.size() - 1)
                                                                   : url)) {
    // A server that closes a connection mid-upload must fail the request, not end the test.
    signal(SIGPIPE, SIG_IGN);
    client_->set_url_encode(false);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    client_->set_connection_timeout(std::chrono::seconds(10));
    client_->set_read_timeout(std::chrono::seconds(60));
    client_->enable_server_certificate_verification(false);
}

Reply Api::Send(const std::string& method, const std::string& target, const std::string& body,
                const httplib::Headers& headers) {
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.headers = headers;
    if (!body.empty()) {
        request.body = body;
        request.set_header("Content-Type", "application/json");
    }
    const auto result = client_->send(request);
    Reply reply;
    if (!result) {
        return reply;
    }
    reply.status = result->status;
    reply.body = result->body;
    reply.json = Json::parse(result->body, nullptr, false);
    reply.headers = result->headers;
    return reply;
}

std::string Api::SignUp(std::string* refreshToken) {
    const auto reply = Send("POST", std::string("/v1/accounts:signUp?key=") + kApiKey, kSignUpBody);
    if (reply.status != 200 || !reply.json.is_object()) {
        return {};
    }
    if (refreshToken) {
        *refreshToken = reply.json.value("refreshToken", "");
    }
    return reply.json.value("idToken", "");
}

std::string UidOf(const std::string& idToken) {
    // The claims are the base64url text before the dot.
    std::string claims = idToken.substr(0, idToken.find('.'));
    for (auto& c : claims) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    claims.append((4 - claims.size() % 4) % 4, '=');
    std::string text(claims.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(claims.data()),
                                       static_cast<int>(claims.size()));
    if (length < 0) {
        return {};
    }
    const auto parsed = Json::parse(text.c_str(), nullptr, false);
    return parsed.is_object() ? parsed.value("uid", "") : "";
}

Json OwnedBy(Json record, const std::string& idToken) {
    record["ownerUid"] = UidOf(idToken);
    return record;
}

RawConnection::RawConnection(int port, const std::string& source, int receiveBuffer) {
    signal(SIGPIPE, SIG_IGN);
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ >= 0 && !source.empty()) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        if (inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
            bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ >= 0 && receiveBuffer > 0) {
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawConnection::ReadFor(std::chrono::milliseconds limit) {
    return ReadReplies(static_cast<std::size_t>(-1), limit);
}

std::string RawConnection::ReadReplies(std::size_t replies, std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!closed_ && Statuses(received).size() < replies) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[16384];
        const auto got = recv(fd_, buffer, sizeof buffer, 0);
        if (got <= 0) {
            closed_ = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

std::string RawConnection::ReadAtRate(std::size_t bytesPerSecond, std::size_t bytes,
                                      std::chrono::milliseconds limit) {
    constexpr auto kTick = std::chrono::milliseconds(100);
    std::string received;
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> buffer(bytesPerSecond / 10);
    for (int tick = 1; !closed_ && received.size() < bytes; ++tick) {
        const auto due = start + tick * kTick;
        if (due - start > limit) {
            break;
        }
        if (buffer.empty()) {
            std::this_thread::sleep_until(start + limit);
            break;
        }
        std::this_thread::sleep_until(due);
        // Whatever a tick allows, in as many reads as it takes.
        for (std::size_t left = buffer.size(); left > 0 && !closed_;) {
            const auto got = recv(fd_, buffer.data(), left, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                closed_ = true;
            }
            if (got <= 0) {
                break;
            }
            received.append(buffer.data(), static_cast<std::size_t>(got));
            left -= static_cast<std::size_t>(got);
        }
    }
    return received;
}

std::vector<int> Statuses(const std::string& received) {
    // A reply is complete once its head has ended and its declared body has arrived.
    std::vector<int> statuses;
    std::size_t at = 0;
    static const std::regex statusLine(R"(^HTTP/1\.[01] (\d{3}))");
    static const std::regex length(R"(\r\ncontent-length: *(\d+))", std::regex::icase);
    while (at < received.size()) {
        const auto headEnd = received.find("\r\n\r\n", at);
        if (headEnd == std::string::npos) {
            break;
        }
        const std::string head = received.substr(at, headEnd - at);
        std::smatch match;
        if (!std::regex_search(head, match, statusLine)) {
            break;
        }
        const int status = std::stoi(match[1]);
        std::size_t bodyBytes = 0;
        if (std::regex_search(head, match, length)) {
            bodyBytes = std::stoul(match[1]);
        }
        if (headEnd + 4 + bodyBytes > received.size()) {
            break;
        }
        statuses.push_back(status);
        at = headEnd + 4 + bodyBytes;
    }
    return statuses;
}

std::string At(const std::string& path, const std::string& auth, const std::string& query) {
    return "/" + path + ".json?auth=" + auth + query;
}

}  // namespace topten::server::test
