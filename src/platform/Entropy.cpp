// Entropy: hex tokens from getrandom(2).
#include "platform/Entropy.h"

#include <sys/random.h>

#include <cerrno>
#include <vector>

namespace topten {

std::optional<std::string> RandomHexToken(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    std::size_t filled = 0;
    while (filled < bytes) {
        ssize_t n = ::getrandom(buffer.data() + filled, bytes - filled, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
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
