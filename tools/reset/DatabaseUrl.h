// The database root an admin tool talks to, e.g. "https://db.example.org/" or
// "http://127.0.0.1:8080/": plain http is accepted only for loopback hosts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topten::content {

struct DatabaseUrl {
    std::string scheme;  // "http" or "https"
    std::string host;    // a name or address; an IPv6 address without its brackets
    int port = 0;
    std::string basePath;  // starts and ends with "/"

    // "scheme://host:port", the form the HTTP client is built from.
    std::string SchemeHostPort() const;
};

struct DatabaseUrlParse {
    std::optional<DatabaseUrl> url;
    std::string error;  // why the text was refused, when url is empty
};

// Parses a database root. Refuses user information, queries, fragments, characters outside
// plain URL paths, and plain http to any host that is not a loopback address or "localhost".
DatabaseUrlParse ParseDatabaseUrl(std::string_view text);

}  // namespace topten::content
