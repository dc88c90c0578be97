#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

// The bytes of a saved jigsaw board, built record by record.
using Bytes = std::vector<uint8_t>;

// A free piece's record: its id, its position (16-bit big-endian) and its quarter turns.
inline Bytes pieceRecord(int id, int x, int y, int orientation) {
    return {0x70,
            static_cast<uint8_t>(id),
            static_cast<uint8_t>((x >> 8) & 0xFF),
            static_cast<uint8_t>(x & 0xFF),
            static_cast<uint8_t>((y >> 8) & 0xFF),
            static_cast<uint8_t>(y & 0xFF),
            static_cast<uint8_t>(orientation),
            0x2E};
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace testsupport
