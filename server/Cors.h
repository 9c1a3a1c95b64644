// Cross-origin answers for the browser build of the game: a page served from an allow-listed
// origin may call the identity and database interfaces; any other origin gets no CORS headers,
// so the browser keeps its reply from the page. Requests without an Origin header (the desktop
// game, tools, tests) are answered exactly as before.
//   CorsPolicy::Preflight(...) - the answer to OPTIONS with Access-Control-Request-Method, when
//                                the origin and what it asks for are allowed
//   CorsPolicy::Headers(...)   - the headers an allowed origin's ordinary reply carries
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace topten::server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The loopback origin scripts/web.sh serves the game from, allowed unless others are given.
inline constexpr const char* kDefaultWebOrigin = "http://127.0.0.1:8765";

class CorsPolicy {
  public:
    explicit CorsPolicy(std::vector<std::string> allowedOrigins)
        : allowed_(std::move(allowedOrigins)) {}

    // Headers for a 204 answer, or nothing when the preflight is not for an allowed origin,
    // method and header set (it is then answered as any other request would be).
    std::optional<HeaderList> Preflight(const std::string& origin, const std::string& method,
                                        const std::string& requestHeaders) const;
    // Empty unless `origin` is allowed.
    HeaderList Headers(const std::string& origin) const;

  private:
    bool Allowed(const std::string& origin) const;

    std::vector<std::string> allowed_;
};

}  // namespace topten::server
