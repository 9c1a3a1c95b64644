// Test harness for topten-server: data directories, the server process and an HTTP client.
#include "ServerHarness.h"

#include <signal.h>

#include <chrono>
#include <fstream>

namespace topten::server::test {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopTimeout = std::chrono::seconds(20);

topten::test::ChildSetup ServerCommand(const std::filesystem::path& dataDir,
                                       const std::vector<std::string>& extraArgs) {
    topten::test::ChildSetup setup;
    setup.arguments = {TOPTEN_SERVER_BINARY, "--data", dataDir.string(), "--port", "0"};
    setup.arguments.insert(setup.arguments.end(), extraArgs.begin(), extraArgs.end());
    return setup;
}

}  // namespace

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TOPTEN_SERVER_FIXTURES) / name;
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir,
                             std::vector<std::string> extraArgs)
    : dataDir_(dataDir), process_(ServerCommand(dataDir, extraArgs)) {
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

std::string At(const std::string& path, const std::string& auth, const std::string& query) {
    return "/" + path + ".json?auth=" + auth + query;
}

}  // namespace topten::server::test
