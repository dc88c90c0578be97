#pragma once

#include <string>
#include <string_view>

namespace devserver {

// Issued secrets and the hashes under which they are kept.
class Secrets {
public:
    // `bytes` random bytes from the system's generator, as lower-case hex.
    static std::string token(size_t bytes = 24);
    // SHA-256 as lower-case hex.
    static std::string hash(std::string_view text);
};

}  // namespace devserver
