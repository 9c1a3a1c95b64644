// URL helpers shared by the game, its transport and its tools: encoding data into addresses,
// logging addresses and texts without the secrets (API key, tokens, admin secret) that travel in
// them, and the loopback rule for plain http.
#pragma once

#include <string>
#include <string_view>

namespace topten {

// Encodes text as one path segment or query value: letters, digits, '-', '_' and '~' pass; every
// other byte, '.' included, becomes %XX, so no value can add a segment, a "." or ".." step, a
// query parameter or a fragment.
std::string PercentEncodePathSegment(std::string_view text);

// The text with every copy of `secret` replaced by `mask`; an empty secret changes nothing.
std::string MaskEvery(std::string text, std::string_view secret, std::string_view mask);

// 127.0.0.0/8, ::1 (with or without brackets) and "localhost" in any case.
bool IsLoopbackHost(std::string_view host);

// The URL without its user information, query and fragment, for log lines and error messages.
std::string RedactUrl(std::string_view url);

}  // namespace topten
