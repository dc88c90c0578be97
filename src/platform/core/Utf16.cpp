/*
 * Measures, orders and repairs UTF-8 text in terms of UTF-16 code units without converting it. The
 * walks rest on decode, which reports a length of at least one byte even for invalid input, so
 * every loop moves forward.
 */
#include "platform/core/Utf16.h"

namespace platform::core {

// pos must be less than text.size(), as the lead byte is read without a check.
char32_t Utf16::decode(std::string_view text, std::size_t pos, std::size_t& byteLength) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // Every failing return leaves the length at 1, so the caller resumes at the very next byte: E2
    // 82 41 reads as two replacement characters and then "A".
    byteLength = 1;
    if (lead < 0x80) return lead;
    std::size_t need;
    char32_t cp;
    char32_t min;
    if ((lead & 0xE0) == 0xC0) {
        need = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return REPLACEMENT;
    }
    if (pos + need >= text.size()) return REPLACEMENT;  // cut short by the end
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return REPLACEMENT;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
    byteLength = need + 1;
    return cp;
}

std::size_t Utf16::length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++units, ++i;
            continue;
        }
        std::size_t len;
        units += unitsOf(decode(text, i, len));
        i += len;
    }
    return units;
}

std::size_t Utf16::byteOffset(std::string_view text, std::size_t units) {
    std::size_t counted = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len;
        const std::size_t u = unitsOf(decode(text, i, len));
        // An index inside a surrogate pair stops before the character: with "a", U+1F600 and "b",
        // unit 2 gives byte offset 1.
        if (counted + u > units) break;
        counted += u;
        i += len;
    }
    return i;
}

namespace {

// The first UTF-16 unit of a code point decides the order where code points differ.
unsigned firstUnit(char32_t cp) {
    // U+1F600 gives 0xD800 + 0x3D = 0xD83D, which sorts before U+E000 although its code point is
    // larger.
    return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}

}  // namespace

int Utf16::compare(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // The shortcut is limited to ASCII, because equal lead bytes of longer sequences say
        // nothing about the bytes that follow.
        if (a[i] == b[j] && static_cast<unsigned char>(a[i]) < 0x80) {
            ++i, ++j;
            continue;
        }
        std::size_t la, lb;
        const char32_t ca = decode(a, i, la);
        const char32_t cb = decode(b, j, lb);
        if (ca != cb) {
            const unsigned ua = firstUnit(ca), ub = firstUnit(cb);
            if (ua != ub) return ua < ub ? -1 : 1;
            // Same high surrogate: the low surrogates keep code-point order.
            return ca < cb ? -1 : 1;
        }
        // The lengths can differ even for equal code points: an invalid byte (length 1) equals a
        // real U+FFFD (length 3).
        i += la, j += lb;
    }
    // One text is a prefix of the other here, and the longer one sorts last.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

void Utf16::append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf16::sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len;
        const char32_t cp = decode(text, i, len);
        // The length tells an invalid byte from a U+FFFD that really stands in the text, which
        // takes three bytes and is copied as it is.
        if (cp == REPLACEMENT && len == 1)
            append(out, REPLACEMENT);
        else
            out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace platform::core
