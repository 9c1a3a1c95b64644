// Test harness for topten-server: data directories, the server process and an HTTP client.
#include "ServerHarness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace topten::server::test {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopTimeout = std::chrono::seconds(20);

// The first line the process writes, or empty when none comes in time.
std::string ReadFirstLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            return {};
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return {};
}

}  // namespace

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TOPTEN_SERVER_FIXTURES) / name;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("topten-server-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
             "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir,
                             std::vector<std::string> extraArgs)
    : dataDir_(dataDir) {
    std::vector<std::string> args = {TOPTEN_SERVER_BINARY, "--data", dataDir.string(), "--port",
                                     "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // A test that dies takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(pipeFds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    stdout_ = pipeFds[0];
    if (pid_ < 0) {
        return;
    }
    const auto line = Json::parse(ReadFirstLine(stdout_), nullptr, false);
    if (line.is_object() && line.size() == 1 && line.contains("listening") &&
        line["listening"].is_string()) {
        url_ = line["listening"].get<std::string>();
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                Kill();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (stdout_ >= 0) {
        close(stdout_);
    }
}

std::string ServerProcess::AdminSecret() const {
    std::ifstream in(dataDir_ / "admin-secret");
    std::string secret;
    in >> secret;
    return secret;
}

void ServerProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

int ServerProcess::WaitExit() {
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

std::string At(const std::string& path, const std::string& auth, const std::string& query) {
    return "/" + path + ".json?auth=" + auth + query;
}

}  // namespace topten::server::test
