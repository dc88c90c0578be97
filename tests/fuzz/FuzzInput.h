#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// The fuzzer's bytes as text (any bytes, not only UTF-8).
inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline std::vector<uint8_t> bytes(const uint8_t* data, size_t size) {
    return std::vector<uint8_t>(data, data + size);
}

// Splits the text at the first line that is exactly "----": the part before and the
// part after (empty when there is no such line). Seeds of two-part targets use it.
inline std::pair<std::string_view, std::string_view> twoParts(std::string_view all) {
    constexpr std::string_view MARK = "\n----\n";
    const size_t at = all.find(MARK);
    if (at == std::string_view::npos) return {all, {}};
    return {all.substr(0, at), all.substr(at + MARK.size())};
}

}  // namespace fuzz
