// The server's settings, read from its command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace topten::server {

struct Settings {
    std::filesystem::path dataDir;
    std::string host = "127.0.0.1";
    int port = 8080;  // 0 picks a free port
    std::optional<std::filesystem::path> seedDir;
    std::string apiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";
    std::optional<std::filesystem::path> tlsCert;
    std::optional<std::filesystem::path> tlsKey;
    std::filesystem::path adminSecretFile;  // default: <data>/admin-secret
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    std::int64_t tokenLifetimeSeconds = 3600;
    std::size_t threads = 32;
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
