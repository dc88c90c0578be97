/*
 * Changes case by arithmetic on ranges of code points, and converts a text by decoding, mapping
 * and encoding one character at a time. The first rule that matches returns, so single exceptions
 * must stand before the ranges that include them. The two directions are not exact inverses: ı
 * becomes I, which becomes i.
 */
#include "game/utils/TextCase.h"

#include "platform/core/Utf16.h"

namespace game {

char32_t TextCase::toUpperCase(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1: à … þ without ÷; ÿ has its capital in Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: capitals and small letters alternate, apart from ı, ĸ, ŉ and ſ.
    if (c == 0x131) return U'I';
    // Here the capital is the even code: 0x101 becomes 0x100. In the next ranges it is the odd
    // one: 0x13A becomes 0x139. 0x138 and 0x149 lie in neither and stay.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x17F) return U'S';
    // Greek: the small letters with their accents, and the final sigma.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // The final sigma is left out because 0x3C2 - 0x20 is 0x3A2, which is no letter; the next line
    // sends it to the ordinary capital sigma.
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 0x20;
    if (c == 0x3C2) return 0x3A3;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic: а … я, ѐ … џ, and the alternating pairs of the extended letters.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // The gap from 0x4C0 to 0x4CF is handled below: 0x4C0 pairs with 0x4CF, so the pairs between
    // them start at odd codes.
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c & 1) ? c - 1 : c;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t TextCase::toLowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    // Must come before the range below, which would turn 0x130 into 0x131, the dotless ı.
    if (c == 0x130) return U'i';
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c : c + 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c & 1) ? c : c + 1;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

std::string TextCase::toUpperCase(std::string_view text) {
    return map(text, [](char32_t c) { return toUpperCase(c); });
}

std::string TextCase::toLowerCase(std::string_view text) {
    return map(text, [](char32_t c) { return toLowerCase(c); });
}

std::string TextCase::map(std::string_view text, char32_t (*convert)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        const char32_t c = platform::core::Utf16::decode(text, pos, length);
        // Copies the source bytes instead of encoding the replacement character, so invalid input
        // passes through unchanged. A real replacement character in the text takes the same path.
        if (c == platform::core::Utf16::REPLACEMENT)
            out.append(text.substr(pos, length));
        else
            platform::core::Utf16::append(out, convert(c));
        // The loop advances only by what decode reports, so that length must be at least 1.
        pos += length;
    }
    return out;
}

}  // namespace game
