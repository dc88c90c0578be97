/*
 * Makes random tokens and SHA-256 digests, both ending in the same hex helper, so a token of n
 * bytes is 2n characters long.
 */
#include "devserver/Secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devserver {

namespace {

std::string hex(const unsigned char* data, size_t size) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first: byte 0x3A gives "3", then "a".
        out += DIGITS[data[i] >> 4];
        out += DIGITS[data[i] & 0x0F];
    }
    return out;
}

}  // namespace

std::string Secrets::token(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    // RAND_bytes returns 1 on success; anything else throws, so the zero-filled buffer is never
    // issued as a token.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes for a token");
    return hex(buffer.data(), buffer.size());
}

std::string Secrets::hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash a secret");
    return hex(digest, size);
}

}  // namespace devserver
