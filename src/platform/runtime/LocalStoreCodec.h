#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform::runtime {

// A stored blob that cannot be decoded: damaged, cut short, or of a newer format.
class LocalStoreDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that cannot be stored: it contains itself, or nests deeper than the limit.
class LocalStoreEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The binary form of one top-level value of the local store. Every kind comes back as it
// went in: absent, null, booleans, numbers (bit for bit; whole numbers stay exact), texts,
// dates as dates, byte arrays as bytes, lists, and objects with their members in order.
//
// Blob: one byte FORMAT_VERSION, then one value. A value is a tag byte and its payload:
//   0 absent, 1 null, 2 false, 3 true
//   4 number: 8 bytes, IEEE 754 double, little-endian
//   5 whole number: zigzag varint (integers of magnitude below 2^53, not -0)
//   6 text: varint length, UTF-8 bytes
//   7 date: 8 bytes, double milliseconds since the epoch, little-endian
//   8 list: varint count, values
//   9 object: varint count, then per member varint key length, key bytes, value
//  10 byte array: varint length, bytes
// Varints are unsigned LEB128. Shared lists and objects are written once per place they
// appear, so two places that shared one object come back holding equal copies.
class LocalStoreCodec {
public:
    static constexpr unsigned char FORMAT_VERSION = 1;
    // Deeper trees are refused when written, and so can never be met when read.
    static constexpr int MAX_DEPTH = 512;

    static std::string encode(const core::Value& value);
    // Appends to `out`, so that a flush can reuse one buffer.
    static void encodeInto(std::string& out, const core::Value& value);
    static core::Value decode(std::string_view blob);
    // Whether a blob holds a list, read from its first bytes alone.
    static bool holdsList(std::string_view blob);
};

}  // namespace platform::runtime
