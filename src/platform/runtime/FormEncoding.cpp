/*
 * Builds form text byte by byte, so UTF-8 needs no decoding: "é" is the two bytes C3 A9 and gives
 * "%C3%A9".
 */
#include "platform/runtime/FormEncoding.h"

namespace platform::runtime {

std::string FormEncoding::encodeComponent(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The longest result is three characters for each byte.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Without the cast, bytes above 0x7F could be negative and index outside HEX.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' || byte == '.' ||
                          byte == '_';
        if (kept) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

std::string FormEncoding::encode(const FormPairs& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        // Each pair adds at least "=", so the text is empty only before the first pair.
        if (!out.empty()) out += '&';
        out += encodeComponent(name);
        out += '=';
        out += encodeComponent(value);
    }
    return out;
}

}  // namespace platform::runtime
