// Node addresses: the keys of a request path, the rules every key obeys, and the slash-joined
// form under which the store files a node.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topten::server {

inline constexpr std::size_t kMaxKeyBytes = 768;
inline constexpr std::size_t kMaxDepth = 32;

using NodeKeys = std::vector<std::string>;

// A key is non-empty UTF-8 of at most 768 bytes without ". $ # [ ] /" or control characters
// (C0, DEL and C1).
bool IsValidKey(std::string_view key);

// The node named by a raw (still percent-encoded) request path such as "/a/b/.json": each segment
// is decoded once and must be a valid key; empty segments are skipped. Nothing when the path does
// not end in ".json", holds a bad escape or an invalid key.
std::optional<NodeKeys> ParseNodePath(std::string_view rawPath);

// %XX escapes decoded once; nothing when an escape is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

// "a/b/c" for {a, b, c}; "" for the root.
std::string JoinKeys(const NodeKeys& keys);
std::string ChildPath(const std::string& path, const std::string& key);

}  // namespace topten::server
