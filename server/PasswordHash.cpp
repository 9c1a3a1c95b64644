// Passwords as scrypt hashes through OpenSSL.
#include "PasswordHash.h"

#include <openssl/evp.h>

#include <cstdint>
#include <vector>

#include "Crypto.h"

namespace topten::server {

namespace {

// 2^15 rounds of 8 blocks: 32 MiB and tens of milliseconds per try.
constexpr std::uint64_t kRounds = 1U << 15;
constexpr std::uint64_t kBlockSize = 8;
constexpr std::uint64_t kParallel = 1;
constexpr std::uint64_t kMaxMemory = 64ULL * 1024 * 1024;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

struct Parameters {
    std::uint64_t rounds = kRounds;
    std::uint64_t blockSize = kBlockSize;
    std::uint64_t parallel = kParallel;
};

std::optional<std::string> Scrypt(std::string_view password, std::string_view salt,
                                  const Parameters& parameters) {
    std::string hash(kHashBytes, '\0');
    const int done = EVP_PBE_scrypt(
        password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
        salt.size(), parameters.rounds, parameters.blockSize, parameters.parallel, kMaxMemory,
        reinterpret_cast<unsigned char*>(hash.data()), hash.size());
    if (done != 1) {
        return std::nullopt;
    }
    return hash;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

std::optional<std::uint64_t> Number(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) {
        return std::nullopt;
    }
    return std::stoull(std::string(text));
}

}  // namespace

std::optional<std::string> HashPassword(std::string_view password) {
    const auto salt = RandomBytes(kSaltBytes);
    if (salt.empty()) {
        return std::nullopt;
    }
    const auto hash = Scrypt(password, salt, {});
    if (!hash) {
        return std::nullopt;
    }
    return "scrypt$" + std::to_string(kRounds) + "$" + std::to_string(kBlockSize) + "$" +
           std::to_string(kParallel) + "$" + Base64Url(salt) + "$" + Base64Url(*hash);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    const auto parts = Split(stored, '$');
    if (parts.size() != 6 || parts[0] != "scrypt") {
        return false;
    }
    const auto rounds = Number(parts[1]);
    const auto blockSize = Number(parts[2]);
    const auto parallel = Number(parts[3]);
    const auto salt = FromBase64Url(parts[4]);
    const auto expected = FromBase64Url(parts[5]);
    if (!rounds || !blockSize || !parallel || !salt || !expected) {
        return false;
    }
    const auto hash = Scrypt(password, *salt, {*rounds, *blockSize, *parallel});
    return hash && ConstantTimeEqual(*hash, *expected);
}

void SpendVerificationTime(std::string_view password) {
    static_cast<void>(Scrypt(password, std::string(kSaltBytes, '\0'), {}));
}

}  // namespace topten::server
