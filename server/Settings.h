// The server's settings, read from its command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace topten::server {

// What one client may ask of the server; each refusal answers with the hosted service's error.
struct Limits {
    std::size_t maxHeaderBytes = 16 * 1024;         // request line and header block
    std::size_t maxPlayerBodyBytes = 256 * 1024;    // a write with a player's token
    std::size_t maxLeavesPerWrite = 10000;          // values a player's write may store
    std::size_t writesPerSecond = 100;              // per identity, with a burst of twice that
    std::size_t readsPerSecond = 100;               // per identity, with a burst of twice that
    std::size_t requestsPerSecondPerClient = 2000;  // per address, with a burst of twice that
    std::size_t signUpsPerMinute = 100;             // per client address
    std::uint64_t maxDatabaseBytes = std::uint64_t{1} << 30;
    std::size_t maxConnections = 1024;
    std::size_t maxConnectionsPerClient = 128;
    std::int64_t requestTimeoutSeconds = 10;    // for a request's head, and again for its body
    std::int64_t idleTimeoutSeconds = 60;       // between two requests on one connection
    std::size_t minReplyBytesPerSecond = 1024;  // a reply slower over a request time-out is cut
    std::size_t replyCacheBytes = 32 * 1024 * 1024;  // serialised question data kept ready
};

struct Settings {
    std::filesystem::path dataDir;
    std::string host = "127.0.0.1";
    int port = 8080;  // 0 picks a free port
    std::optional<std::filesystem::path> seedDir;
    // Set: write a consistent copy of the database there and end, whether a server runs or not.
    std::optional<std::filesystem::path> backupFile;
    std::string apiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";
    std::optional<std::filesystem::path> tlsCert;
    std::optional<std::filesystem::path> tlsKey;
    std::filesystem::path adminSecretFile;        // default: <data>/admin-secret
    std::size_t maxBodyBytes = 16 * 1024 * 1024;  // for the admin
    std::int64_t tokenLifetimeSeconds = 3600;
    // At this start the signing secret becomes the previous one, which verifies and refreshes
    // the tokens it signed for previousSecretDays after the rotation.
    bool rotateSigningSecret = false;
    std::int64_t previousSecretDays = 30;
    std::size_t threads = 4;           // serving sockets
    std::size_t databaseThreads = 16;  // answering reads
    std::size_t writeThreads = 64;     // answering writes; as many wait for one commit at most
    Limits limits;
    // Page origins whose browser requests are answered with CORS headers (--allow-origin, once
    // per origin); the loopback origin of the browser build when none is given.
    std::vector<std::string> allowedOrigins;
};

struct ParsedSettings {
    std::optional<Settings> settings;  // nothing when the command line is wrong or asks for help
    std::string message;               // the problem, or the usage text
};

ParsedSettings ParseSettings(int argc, char** argv);

}  // namespace topten::server
