// The server's settings, read from its command line.
#include "Settings.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "Cors.h"

namespace topten::server {

namespace {

constexpr std::string_view kUsage =
    "usage: topten-server --data DIR --backup FILE\n"
    "       topten-server --data DIR [--host 127.0.0.1] [--port N|0] [--seed DIR]\n"
    "         [--api-key KEY] [--tls-cert FILE --tls-key FILE] [--admin-secret-file FILE]\n"
    "         [--max-body-bytes N] [--token-lifetime SECONDS] [--threads N]\n"
    "         [--rotate-signing-secret] [--previous-secret-days N]\n"
    "         [--database-threads N] [--write-threads N]\n"
    "         [--max-header-bytes N] [--max-player-body-bytes N] [--max-leaves-per-write N]\n"
    "         [--writes-per-second N] [--reads-per-second N]\n"
    "         [--requests-per-second-per-client N] [--sign-ups-per-minute N]\n"
    "         [--max-database-bytes N]\n"
    "         [--max-connections N] [--max-connections-per-client N]\n"
    "         [--request-timeout SECONDS] [--idle-timeout SECONDS] [--min-reply-rate N]\n"
    "         [--reply-cache-bytes N]\n"
    "         [--allow-origin ORIGIN]...\n";

template <typename Number>
bool ParseNumber(std::string_view text, Number min, Number max, Number& out) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

constexpr std::size_t kLargest = std::size_t{1} << 40;

// Whether `value` is good for the limit `name`; nothing when `name` is no limit.
std::optional<bool> ParseLimit(std::string_view name, std::string_view value, Limits& limits) {
    if (name == "--max-header-bytes") {
        return ParseNumber<std::size_t>(value, 1024, 1 << 20, limits.maxHeaderBytes);
    }
    if (name == "--max-player-body-bytes") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.maxPlayerBodyBytes);
    }
    if (name == "--max-leaves-per-write") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.maxLeavesPerWrite);
    }
    if (name == "--writes-per-second") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.writesPerSecond);
    }
    if (name == "--reads-per-second") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.readsPerSecond);
    }
    if (name == "--requests-per-second-per-client") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.requestsPerSecondPerClient);
    }
    if (name == "--sign-ups-per-minute") {
        return ParseNumber<std::size_t>(value, 1, kLargest, limits.signUpsPerMinute);
    }
    if (name == "--max-database-bytes") {
        return ParseNumber<std::uint64_t>(value, 1, std::uint64_t{1} << 50,
                                          limits.maxDatabaseBytes);
    }
    if (name == "--max-connections") {
        return ParseNumber<std::size_t>(value, 1, 1 << 20, limits.maxConnections);
    }
    if (name == "--max-connections-per-client") {
        return ParseNumber<std::size_t>(value, 1, 1 << 20, limits.maxConnectionsPerClient);
    }
    if (name == "--request-timeout") {
        return ParseNumber<std::int64_t>(value, 1, 3600, limits.requestTimeoutSeconds);
    }
    if (name == "--idle-timeout") {
        return ParseNumber<std::int64_t>(value, 1, 3600, limits.idleTimeoutSeconds);
    }
    if (name == "--min-reply-rate") {
        return ParseNumber<std::size_t>(value, 0, kLargest, limits.minReplyBytesPerSecond);
    }
    if (name == "--reply-cache-bytes") {
        return ParseNumber<std::size_t>(value, 0, kLargest, limits.replyCacheBytes);
    }
    return std::nullopt;
}

}  // namespace

ParsedSettings ParseSettings(int argc, char** argv) {
    Settings settings;
    bool adminFileGiven = false;
    auto fail = [](std::string problem) {
        return ParsedSettings{std::nullopt, problem + "\n" + std::string(kUsage)};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help" || name == "-h") {
            return {std::nullopt, std::string(kUsage)};
        }
        if (name == "--rotate-signing-secret") {
            settings.rotateSigningSecret = true;
            continue;
        }
        if (i + 1 >= argc) {
            return fail("missing value for " + std::string(name));
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (name == "--data") {
            settings.dataDir = value;
        } else if (name == "--host") {
            settings.host = value;
        } else if (name == "--port") {
            ok = ParseNumber(value, 0, 65535, settings.port);
        } else if (name == "--seed") {
            settings.seedDir = value;
        } else if (name == "--backup") {
            settings.backupFile = value;
            ok = !value.empty();
        } else if (name == "--api-key") {
            settings.apiKey = value;
            ok = !value.empty();
        } else if (name == "--tls-cert") {
            settings.tlsCert = value;
        } else if (name == "--tls-key") {
            settings.tlsKey = value;
        } else if (name == "--admin-secret-file") {
            settings.adminSecretFile = value;
            adminFileGiven = true;
        } else if (name == "--max-body-bytes") {
            ok = ParseNumber<std::size_t>(value, 1, std::size_t{1} << 32, settings.maxBodyBytes);
        } else if (name == "--previous-secret-days") {
            ok = ParseNumber<std::int64_t>(value, 0, 3660, settings.previousSecretDays);
        } else if (name == "--token-lifetime") {
            ok = ParseNumber<std::int64_t>(value, 1, 366LL * 24 * 3600,
                                           settings.tokenLifetimeSeconds);
        } else if (name == "--allow-origin") {
            settings.allowedOrigins.emplace_back(value);
            ok = !value.empty();
        } else if (name == "--threads") {
            ok = ParseNumber<std::size_t>(value, 1, 1024, settings.threads);
        } else if (name == "--database-threads") {
            ok = ParseNumber<std::size_t>(value, 1, 1024, settings.databaseThreads);
        } else if (name == "--write-threads") {
            ok = ParseNumber<std::size_t>(value, 1, 1024, settings.writeThreads);
        } else if (const auto limit = ParseLimit(name, value, settings.limits)) {
            ok = *limit;
        } else {
            return fail("unknown option " + std::string(name));
        }
        if (!ok) {
            return fail("bad value for " + std::string(name) + ": " + std::string(value));
        }
    }
    if (settings.dataDir.empty()) {
        return fail("--data is required");
    }
    if (settings.tlsCert.has_value() != settings.tlsKey.has_value()) {
        return fail("--tls-cert and --tls-key go together");
    }
    if (settings.allowedOrigins.empty()) {
        settings.allowedOrigins.emplace_back(kDefaultWebOrigin);
    }
    if (!adminFileGiven) {
        settings.adminSecretFile = settings.dataDir / "admin-secret";
    }
    return {settings, {}};
}

}  // namespace topten::server
