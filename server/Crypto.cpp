// Hashing, signing, encoding and randomness for the server, on OpenSSL.
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace topten::server {

namespace {

// Wraps OpenSSL's hashing, signing and random bytes in strings that hold raw bytes, and converts
// such bytes to and from text. The URL-style base64 is done by hand in both directions on this one
// alphabet, where a character's position is its 6-bit value.
constexpr std::string_view kBase64Url =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes returns 1 only on success. Callers must check for an empty result before using it
    // as a key or an id.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        return {};
    }
    return bytes;
}

std::string Sha256(std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(data), data.size(), reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    // The buffer has room for the largest digest OpenSSL makes and is cut to the length HMAC
    // reports.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(),
         reinterpret_cast<unsigned char*>(digest.data()), &length);
    digest.resize(length);
    return digest;
}

bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    // The sizes must match first because the comparison reads a.size() bytes from both. Its time
    // does not depend on where the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Base64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. Five input bytes need 4 * 2
    // + 1 = 9, and the NUL is then cut off.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Base64Url(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        // Only the low `count` bits are still to be written; older ones shift out of the top
        // harmlessly.
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += kBase64Url[(bits >> count) & 0x3F];
        }
    }
    // Two or four bits may remain and are filled up with zeros. The byte 0xFF gives '_' and leaves
    // binary 11, which becomes 110000, or 48, written as 'w'.
    if (count > 0) {
        text += kBase64Url[(bits << (6 - count)) & 0x3F];
    }
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const auto value = kBase64Url.find(c);
        // Padding with '=' is refused as well, since it is not in the alphabet.
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // Leftover bits must be the zero padding of the last character.
    if (count >= 6 || (bits & ((1u << count) - 1)) != 0) {
        // Six leftover bits mean a last character that completes no byte. With the zero check,
        // each byte string has a single accepted text: "_w" decodes to 0xFF, while "_x" is
        // refused.
        return std::nullopt;
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace topten::server
