// Entropy: hex tokens from getentropy(3), which Linux and the browser build (the browser's
// crypto.getRandomValues) both have; it hands out at most 256 bytes a call.
#include "platform/Entropy.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace topten {

std::optional<std::string> RandomHexToken(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    constexpr std::size_t kLargestCall = 256;
    for (std::size_t filled = 0; filled < bytes;) {
        const std::size_t n = std::min(kLargestCall, bytes - filled);
        if (::getentropy(buffer.data() + filled, n) != 0) {
            return std::nullopt;
        }
        filled += n;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    token.reserve(bytes * 2);
    for (unsigned char byte : buffer) {
        token += kDigits[byte >> 4];
        token += kDigits[byte & 0x0f];
    }
    return token;
}

}  // namespace topten
