// URL helpers for building request addresses from data and for logging them without the secrets
// (API key, id token) that travel in the query.
#pragma once

#include <string>
#include <string_view>

namespace topten {

// Encodes text as one path segment: letters, digits, '-', '_' and '~' pass; every other byte,
// '.' included, becomes %XX, so no value can add a segment, a "." or ".." step, a query or a
// fragment.
std::string PercentEncodePathSegment(std::string_view text);

// The URL without its user information, query and fragment, for log lines and error messages.
std::string RedactUrl(std::string_view url);

}  // namespace topten
