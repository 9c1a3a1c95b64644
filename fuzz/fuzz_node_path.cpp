// Node paths of request targets: decoding, the key rules, and the slash-joined form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TreePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    (void)topten::server::PercentDecode(raw);
    const auto keys = topten::server::ParseNodePath(raw);
    if (!keys) {
        return 0;
    }
    // Every key obeys the rules, so joining and splitting again gives the same keys.
    std::string again = "/";
    for (const auto& key : *keys) {
        if (!topten::server::IsValidKey(key) || key.find('/') != std::string::npos) {
            __builtin_trap();
        }
        again += key + "/";
    }
    const auto joined = topten::server::JoinKeys(*keys);
    if (joined.size() > raw.size() || topten::server::ParseNodePath(joined + ".json") != keys) {
        // Keys may hold '%' once decoded, which a second decoding would read again.
        if (joined.find('%') == std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
