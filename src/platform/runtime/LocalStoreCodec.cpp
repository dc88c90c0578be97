/*
 * Turns a dynamic value into a compact byte string and back. A blob is one format version byte
 * followed by one value: a tag byte, then whatever that tag needs, with lists and objects nesting
 * further values in place. The encoder walks the value recursively and the decoder mirrors it, so
 * a change to one side's layout needs the same change on the other. Both stop at the same nesting
 * limit. Failures leave as exceptions: encode errors for values that cannot be written, decode
 * errors for blobs that do not parse exactly to their end.
 */
#include "platform/runtime/LocalStoreCodec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/ValueObject.h"

namespace platform::runtime {

using core::Value;

namespace {

// These numbers are the stored bytes: renumbering one would make existing blobs decode as
// something else. NUMBER and WHOLE are two forms of the same kind of value, and both decode to a
// double.
enum Tag : unsigned char {
    ABSENT = 0,
    NULL_VALUE = 1,
    FALSE_VALUE = 2,
    TRUE_VALUE = 3,
    NUMBER = 4,
    WHOLE = 5,
    TEXT = 6,
    DATE = 7,
    LIST = 8,
    OBJECT = 9,
    BYTES = 10,
};

// Below this magnitude a double holds every integer exactly, so the trip through int64_t and back
// loses nothing.
constexpr double WHOLE_LIMIT = 9007199254740992.0;  // 2^53

// Writes into the output string through a cursor: the string grows ahead in large steps and
// is cut to the written size at the end, so each value costs a few stores, not a checked
// append per byte.
class Encoder {
public:
    // Starts at the end of what the string already holds, so the version byte put there by
    // `encodeInto` is kept.
    explicit Encoder(std::string& out) : _out(out), _at(out.size()) {}
    // While the encoder lives, the string may carry unused bytes past the cursor; only this cut
    // makes its size right. It runs during unwinding too.
    ~Encoder() { _out.resize(_at); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined:
                tag(ABSENT);
                return;
            case Value::Kind::Null:
                tag(NULL_VALUE);
                return;
            case Value::Kind::Boolean:
                tag(v.asBoolean() ? TRUE_VALUE : FALSE_VALUE);
                return;
            case Value::Kind::Number:
                number(v.asNumber());
                return;
            case Value::Kind::Text:
                sized(TEXT, v.asText().data(), v.asText().size());
                return;
            case Value::Kind::Date:
                real(DATE, v.asDate());
                return;
            case Value::Kind::Bytes:
                sized(BYTES, v.asBytes().data(), v.asBytes().size());
                return;
            case Value::Kind::List: {
                const Value::List& list = v.asList();
                enter(&list);
                counted(LIST, list.size());
                for (const Value& element : list) value(element);
                leave();
                return;
            }
            case Value::Kind::Object: {
                const core::ValueObject& object = v.asObject();
                enter(&object);
                counted(OBJECT, object.size());
                // Keys carry no tag, only length and bytes. Members go out in the object's
                // iteration order, and the decoder sets them in that same order.
                for (const auto& [key, member] : object) {
                    char* at = room(MAX_VARINT + key.size());
                    at = varint(at, key.size());
                    // A sized field: no terminator follows the key.
                    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
                    std::memcpy(at, key.data(), key.size());
                    _at = static_cast<size_t>(at + key.size() - _out.data());
                    value(member);
                }
                leave();
                return;
            }
        }
    }

private:
    // A 64-bit number in groups of 7 bits takes at most ten bytes.
    static constexpr size_t MAX_VARINT = 10;

    // Room for `n` more bytes at the cursor.
    char* room(size_t n) {
        if (_at + n > _out.size()) _out.resize(std::max(_out.size() * 2, _at + n + 256));
        return _out.data() + _at;
    }

    // Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes AC
    // 02. Gives the position after the last byte written.
    static char* varint(char* at, uint64_t n) {
        while (n >= 0x80) {
            *at++ = static_cast<char>((n & 0x7f) | 0x80);
            n >>= 7;
        }
        *at++ = static_cast<char>(n);
        return at;
    }

    void tag(Tag t) {
        *room(1) = static_cast<char>(t);
        ++_at;
    }

    void counted(Tag t, uint64_t n) {
        char* at = room(1 + MAX_VARINT);
        *at++ = static_cast<char>(t);
        _at = static_cast<size_t>(varint(at, n) - _out.data());
    }

    void sized(Tag t, const void* data, size_t size) {
        char* at = room(1 + MAX_VARINT + size);
        *at++ = static_cast<char>(t);
        at = varint(at, size);
        // An empty byte array may have a null data pointer, which memcpy must not get even for
        // zero bytes.
        if (size) std::memcpy(at, data, size);
        _at = static_cast<size_t>(at + size - _out.data());
    }

    void real(Tag t, double d) {
        char* at = room(9);
        *at++ = static_cast<char>(t);
        uint64_t bits = std::bit_cast<uint64_t>(d);
        // Lowest byte first by shifting, so the stored form does not depend on the machine's byte
        // order.
        for (int i = 0; i < 8; ++i, bits >>= 8) at[i] = static_cast<char>(bits & 0xff);
        _at += 9;
    }

    void number(double d) {
        // Negative zero stays a real, since an integer would drop its sign. NaN and the infinities
        // fail the first comparison, which also keeps the cast below in range.
        if (std::abs(d) < WHOLE_LIMIT && std::trunc(d) == d && !(d == 0 && std::signbit(d))) {
            const auto n = static_cast<int64_t>(d);
            // Zigzag folds the sign into the lowest bit, so small negatives stay short: 3 becomes
            // 6, and -3 becomes 5.
            counted(WHOLE, (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63));
            return;
        }
        real(NUMBER, d);
    }

    void enter(const void* container) {
        if (_open.size() >= static_cast<size_t>(LocalStoreCodec::MAX_DEPTH))
            throw LocalStoreEncodeError("the value nests deeper than " +
                                        std::to_string(LocalStoreCodec::MAX_DEPTH) + " levels");
        // Only the containers now open are compared, so a list reached twice side by side is
        // allowed and simply written twice; one found inside itself would recurse without end.
        for (const void* open : _open)
            if (open == container) throw LocalStoreEncodeError("the value contains itself");
        _open.push_back(container);
    }
    void leave() { _open.pop_back(); }

    std::string& _out;
    size_t _at;
    std::vector<const void*> _open;
};

class Decoder {
public:
    explicit Decoder(std::string_view in) : _in(in) {}

    Value value(int depth) {
        switch (byte()) {
            case ABSENT:
                return Value();
            case NULL_VALUE:
                return Value(nullptr);
            case FALSE_VALUE:
                return Value(false);
            case TRUE_VALUE:
                return Value(true);
            case NUMBER:
                return Value(real());
            case WHOLE: {
                const uint64_t z = varint();
                // Undoes the zigzag: for 5, 2 is xored with all ones, giving -3.
                const auto n = static_cast<int64_t>((z >> 1) ^ (~(z & 1) + 1));
                return Value(static_cast<double>(n));
            }
            case TEXT:
                return Value(std::string(span(varint())));
            case DATE:
                return Value::date(real());
            case BYTES: {
                const std::string_view raw = span(varint());
                return Value::bytes(Value::Bytes(raw.begin(), raw.end()));
            }
            case LIST: {
                checkDepth(depth);
                const uint64_t count = varint();
                // Every element takes at least one byte: a count past the rest is damage.
                if (count > remaining()) fail("list longer than the blob");
                Value::List items;
                items.reserve(count);
                for (uint64_t i = 0; i < count; ++i) items.push_back(value(depth + 1));
                return Value::list(std::move(items));
            }
            case OBJECT: {
                checkDepth(depth);
                const uint64_t count = varint();
                // A member takes at least two bytes, one for the key's length and one for its
                // value's tag.
                if (count > remaining() / 2) fail("object longer than the blob");
                Value object = Value::object();
                core::ValueObject& members = object.asObject();
                for (uint64_t i = 0; i < count; ++i) {
                    const std::string_view key = span(varint());
                    // A member met twice takes no new place: one lookup finds both.
                    members.set(key, value(depth + 1));
                    // After member i the object must hold i + 1 members; fewer means the key was
                    // already there.
                    if (members.size() != i + 1) fail("member \"" + std::string(key) + "\" twice");
                }
                return object;
            }
            default:
                fail("unknown tag " +
                     std::to_string(static_cast<int>(static_cast<unsigned char>(_in[_at - 1]))));
        }
    }

    void finish() const {
        if (_at != _in.size()) fail(std::to_string(_in.size() - _at) + " bytes after the value");
    }

    unsigned char byte() {
        if (_at >= _in.size()) fail("cut short");
        return static_cast<unsigned char>(_in[_at++]);
    }

private:
    size_t remaining() const { return _in.size() - _at; }

    uint64_t varint() {
        uint64_t n = 0;
        // The tenth byte is read at shift 63; if it still asks for another, the number is
        // rejected.
        for (int shift = 0; shift < 64; shift += 7) {
            const unsigned char b = byte();
            n |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return n;
        }
        fail("varint too long");
    }

    double real() {
        const std::string_view raw = span(8);
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | static_cast<unsigned char>(raw[static_cast<size_t>(i)]);
        return std::bit_cast<double>(bits);
    }

    std::string_view span(uint64_t size) {
        // Compared with what is left rather than added to `_at`, so a huge damaged length cannot
        // wrap around and pass.
        if (size > remaining()) fail("cut short");
        const std::string_view out = _in.substr(_at, size);
        _at += size;
        return out;
    }

    void checkDepth(int depth) const {
        // The outermost container has depth 0, which matches the encoder's count of open
        // containers: nesting that encodes also decodes.
        if (depth >= LocalStoreCodec::MAX_DEPTH) fail("nested too deep");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw LocalStoreDecodeError("damaged value at byte " + std::to_string(_at) + ": " + what);
    }

    std::string_view _in;
    size_t _at = 0;
};

}  // namespace

std::string LocalStoreCodec::encode(const Value& value) {
    std::string out;
    encodeInto(out, value);
    return out;
}

// Appends to `out`, leaving earlier contents alone. When the value cannot be encoded, the string
// is cut back to its former length before the error goes on to the caller.
void LocalStoreCodec::encodeInto(std::string& out, const Value& value) {
    const size_t start = out.size();
    out.push_back(static_cast<char>(FORMAT_VERSION));
    try {
        Encoder(out).value(value);
    } catch (const LocalStoreEncodeError&) {
        out.resize(start);
        throw;
    }
}

Value LocalStoreCodec::decode(std::string_view blob) {
    Decoder decoder(blob);
    // An empty blob fails here as cut short.
    const unsigned char version = decoder.byte();
    if (version != FORMAT_VERSION)
        throw LocalStoreDecodeError("value of format " + std::to_string(version) +
                                    ", this build reads format " + std::to_string(FORMAT_VERSION));
    Value value = decoder.value(0);
    decoder.finish();
    return value;
}

// Looks at the version and the outer tag only, without decoding: true does not mean that the rest
// is intact. A blob too short to have a tag gives false.
bool LocalStoreCodec::holdsList(std::string_view blob) {
    return blob.size() >= 2 && static_cast<unsigned char>(blob[0]) == FORMAT_VERSION &&
           static_cast<unsigned char>(blob[1]) == LIST;
}

}  // namespace platform::runtime
