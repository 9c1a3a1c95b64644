// Test harness for topten-server: a private data directory, the server process started on a free
// loopback port, and a small HTTP client that speaks to it.
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace topten::server::test {

using Json = nlohmann::json;

inline constexpr const char* kApiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";
inline constexpr const char* kSignUpBody = "{\"returnSecureToken\":true }";

std::filesystem::path Fixture(const std::string& name);

using topten::test::TempDirectory;

class ServerProcess {
  public:
    // Starts topten-server --data DIR --port 0 plus `extraArgs` and waits for its listening line;
    // its stderr goes to `errorFile` when one is named.
    explicit ServerProcess(const std::filesystem::path& dataDir,
                           std::vector<std::string> extraArgs = {},
                           const std::filesystem::path& errorFile = {});
    ~ServerProcess();  // SIGTERM, then SIGKILL if it does not stop in time
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return !url_.empty(); }
    int Port() const;
    const std::string& Url() const { return url_; }
    std::string AdminSecret() const;
    void Kill() { process_.Kill(); }            // SIGKILL, and wait for it
    void Terminate() { process_.Terminate(); }  // SIGTERM; WaitExit then sees it stop
    int WaitExit();  // the exit status after it ended by itself; -1 when it had to be killed
    // The server's peak resident memory so far (VmHWM), in KiB; 0 when it cannot be read.
    long PeakMemoryKiB() const;

  private:
    std::filesystem::path dataDir_;
    topten::test::ChildProcess process_;
    std::string url_;
};

struct Reply {
    int status = 0;  // 0 when no HTTP reply arrived
    std::string body;
    Json json;  // the body parsed, or discarded when it is not JSON
    httplib::Headers headers;
    std::string Header(const std::string& name) const;
};

// One keep-alive connection to a server; `target` is sent exactly as given (no re-encoding).
class Api {
  public:
    explicit Api(const std::string& url);
    Reply Send(const std::string& method, const std::string& target, const std::string& body = "",
               const httplib::Headers& headers = {});
    Reply Get(const std::string& target, const httplib::Headers& headers = {}) {
        return Send("GET", target, "", headers);
    }
    Reply Put(const std::string& target, const Json& body, const httplib::Headers& headers = {}) {
        return Send("PUT", target, body.dump(), headers);
    }
    // A new anonymous identity; its id token (and refresh token when asked).
    std::string SignUp(std::string* refreshToken = nullptr);

  private:
    std::unique_ptr<httplib::Client> client_;
};

// A plain TCP connection to the server for requests written byte by byte, as no HTTP client would
// send them.
class RawConnection {
  public:
    // Connects from `source` (another loopback address, say) when one is given, with a receive
    // buffer of `receiveBuffer` bytes when one is given.
    explicit RawConnection(int port, const std::string& source = "", int receiveBuffer = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }
    bool Send(std::string_view bytes);
    // What arrives until the server closes the connection or `limit` passes.
    std::string ReadFor(std::chrono::milliseconds limit);
    // What arrives until the text holds `replies` complete replies, the server closes, or `limit`
    // passes.
    std::string ReadReplies(std::size_t replies, std::chrono::milliseconds limit);
    // What arrives, read at about `bytesPerSecond`, until `bytes` have come, the server closes, or
    // `limit` passes.
    std::string ReadAtRate(std::size_t bytesPerSecond, std::size_t bytes,
                           std::chrono::milliseconds limit);
    bool ClosedByServer() const { return closed_; }

  private:
    int fd_ = -1;
    bool closed_ = false;
};

// The status codes of the replies in what a raw connection read, in order.
std::vector<int> Statuses(const std::string& received);

// The uid an id token of the server names.
std::string UidOf(const std::string& idToken);
// A player record as the game uploads it: `record` naming the token's player in `ownerUid`.
Json OwnedBy(Json record, const std::string& idToken);

// "PATH.json?auth=AUTH" with extra query text appended as given.
std::string At(const std::string& path, const std::string& auth, const std::string& query = "");

}  // namespace topten::server::test
