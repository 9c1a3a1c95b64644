// Pieces of compact JSON text as the store writes them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace topten::server {

// The array index a key names: a canonical decimal number ("0", "17", not "017" or "+1").
std::optional<std::size_t> ArrayIndex(std::string_view key);

// `key` as a JSON string, the way the serialiser writes it; keys hold valid UTF-8 already.
void AppendQuoted(std::string_view key, std::string& out);

}  // namespace topten::server
