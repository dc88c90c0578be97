/*
 * Converts the bytes of a file to valid UTF-8, choosing the decoder by the leading byte order
 * mark. decode strips the mark and passes the rest to decodeUtf8 or decodeUtf16, which both write
 * through appendUtf8 and put U+FFFD where input is malformed. view avoids the copy when the bytes
 * are already sound UTF-8 and falls back to decode otherwise.
 */
#include "platform/core/UnicodeText.h"

#include <simdjson.h>

#include <cstdint>

namespace platform::core {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

std::string decodeUtf8(std::string_view in) {
    // Sound text, as nearly every file is, is taken whole.
    if (simdjson::validate_utf8(in.data(), in.size())) return std::string(in);
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // A length of 0 marks a byte that cannot start a sequence, such as a stray continuation
        // byte; it alone is consumed and replaced.
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, which is
        // below 0x80, so it is refused as overlong.
        char32_t minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, cp = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, cp = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, cp = c & 0x07, minimum = 0x10000;
        }
        int taken = 1;
        bool valid = length > 0;
        while (valid && taken < length) {
            // The byte that breaks a sequence is not counted in taken, so it is read again as the
            // start of the next one: E2 82 41 gives one U+FFFD and then "A".
            if (i + taken >= in.size() || !isContinuation(static_cast<unsigned char>(in[i + taken]))) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(in[i + taken]) & 0x3F);
            ++taken;
        }
        // Overlong forms and encoded surrogates are as malformed as a broken sequence.
        if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        UnicodeText::appendUtf8(out, valid ? cp : REPLACEMENT);
        i += taken;
    }
    return out;
}

std::string decodeUtf16(std::string_view in, bool bigEndian) {
    std::string out;
    out.reserve(in.size());
    const auto unitAt = [&](size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(in[i]);
        const auto b = static_cast<unsigned char>(in[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    size_t i = 0;
    while (i + 1 < in.size()) {
        const char16_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < in.size()) {
                const char16_t low = unitAt(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    UnicodeText::appendUtf8(out,
                                            0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            // Only the high surrogate has been consumed here, so the unit after it is still
            // decoded in its own right.
            UnicodeText::appendUtf8(out, REPLACEMENT);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            UnicodeText::appendUtf8(out, REPLACEMENT);
        } else {
            UnicodeText::appendUtf8(out, unit);
        }
    }
    if (i < in.size()) UnicodeText::appendUtf8(out, REPLACEMENT);
    return out;
}

// substr stops at the end of the input, so bytes shorter than the mark simply compare unequal.
bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

void UnicodeText::appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string UnicodeText::decode(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) return decodeUtf8(bytes.substr(3));
    if (startsWith(bytes, "\xFF\xFE")) return decodeUtf16(bytes.substr(2), false);
    if (startsWith(bytes, "\xFE\xFF")) return decodeUtf16(bytes.substr(2), true);
    return decodeUtf8(bytes);
}

// The result points into bytes or into decoded, so the one it uses must outlive the view and stay
// unchanged. decoded is written only when a conversion is needed.
std::string_view UnicodeText::view(std::string_view bytes, std::string& decoded) {
    // A UTF-16 mark is never sound UTF-8, so those texts are decoded too.
    const std::string_view body = startsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    if (simdjson::validate_utf8(body.data(), body.size())) return body;
    // decode gets the whole input rather than body, because it needs the mark to choose the
    // encoding.
    decoded = decode(bytes);
    return decoded;
}

}  // namespace platform::core
