// Pieces of compact JSON text as the store writes them.
#include "JsonText.h"

#include <charconv>

namespace topten::server {

// Tests whether an object key is a canonical array index, and appends keys to a caller's string as
// quoted JSON.
std::optional<std::size_t> ArrayIndex(std::string_view key) {
    // Ten digits at most, and "0" is the only key that may start with a zero.
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) {
        return std::nullopt;
    }
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // Parsing must use up the whole key: "12a" stops at the 'a' and is refused.
    if (error != std::errc{} || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return index;
}

void AppendQuoted(std::string_view key, std::string& out) {
    out += '"';
    for (const char c : key) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace topten::server
