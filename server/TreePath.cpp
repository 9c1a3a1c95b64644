// Node addresses: decoding request paths and checking keys.
#include "TreePath.h"

namespace topten::server {

namespace {

// Turns a request path into a list of checked keys, and keys into the slash-joined paths used
// inside the server. ParseNodePath splits the path first, then decodes each segment and checks the
// result, so an encoded slash cannot create a further level. An empty list stands for the root,
// while nullopt means the path was refused.
constexpr std::string_view kJsonSuffix = ".json";

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // `min` is the smallest code point that needs this length; the check after the loop
            // uses it to refuse overlong forms.
            extra = 1, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra and must lie inside the text; a lone C3 at
        // the end fails here.
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is
            // U+00E9.
            code = (code << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below its minimum of 0x80, and is refused, as are surrogates and
        // values past U+10FFFF.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool IsValidKey(std::string_view key) {
    // UTF-8 is checked first because the C1 test below reads the byte after a C2, which valid text
    // is sure to have.
    if (key.empty() || key.size() > kMaxKeyBytes || !IsValidUtf8(key)) {
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '.' || c == '$' || c == '#' || c == '[' ||
            c == ']' || c == '/') {
            return false;
        }
        // U+0080 … U+009F, the C1 controls, are C2 80 … C2 9F in valid UTF-8.
        if (byte == 0xC2 && static_cast<unsigned char>(key[i + 1]) < 0xA0) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must be present: "%4" is refused, "%41" becomes "A". A plus sign is left as
        // it is.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

std::optional<NodeKeys> ParseNodePath(std::string_view rawPath) {
    if (rawPath.size() < kJsonSuffix.size() || !rawPath.ends_with(kJsonSuffix)) {
        return std::nullopt;
    }
    // Removed before decoding, so the suffix has to appear literally. "/a//b%20c.json" gives the
    // keys "a" and "b c", and "/.json" gives the root.
    rawPath.remove_suffix(kJsonSuffix.size());
    NodeKeys keys;
    while (!rawPath.empty()) {
        const auto slash = rawPath.find('/');
        const std::string_view segment = rawPath.substr(0, slash);
        rawPath = slash == std::string_view::npos ? std::string_view{} : rawPath.substr(slash + 1);
        // Leading, doubled and trailing slashes leave empty segments, which are skipped and not
        // treated as empty keys.
        if (segment.empty()) {
            continue;
        }
        auto key = PercentDecode(segment);
        if (!key || !IsValidKey(*key)) {
            return std::nullopt;
        }
        keys.push_back(std::move(*key));
    }
    return keys;
}

std::string JoinKeys(const NodeKeys& keys) {
    std::string path;
    for (const auto& key : keys) {
        path = ChildPath(path, key);
    }
    return path;
}

std::string ChildPath(const std::string& path, const std::string& key) {
    // The root is the empty path, so a first-level key gets no leading slash; ForEachLeaf builds
    // its paths the same way.
    return path.empty() ? key : path + "/" + key;
}

}  // namespace topten::server
