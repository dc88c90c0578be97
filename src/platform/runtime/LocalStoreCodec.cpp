#include "platform/runtime/LocalStoreCodec.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/ValueObject.h"

namespace platform::runtime {

using core::Value;

namespace {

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

constexpr double WHOLE_LIMIT = 9007199254740992.0;  // 2^53

void putVarint(std::string& out, uint64_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

void putDouble(std::string& out, double d) {
    uint64_t bits = std::bit_cast<uint64_t>(d);
    char bytes[8];
    for (char& b : bytes) {
        b = static_cast<char>(bits & 0xff);
        bits >>= 8;
    }
    out.append(bytes, 8);
}

void putBytes(std::string& out, const void* data, size_t size) {
    putVarint(out, size);
    out.append(static_cast<const char*>(data), size);
}

class Encoder {
public:
    explicit Encoder(std::string& out) : _out(out) {}

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined:
                _out.push_back(ABSENT);
                return;
            case Value::Kind::Null:
                _out.push_back(NULL_VALUE);
                return;
            case Value::Kind::Boolean:
                _out.push_back(v.asBoolean() ? TRUE_VALUE : FALSE_VALUE);
                return;
            case Value::Kind::Number:
                number(v.asNumber());
                return;
            case Value::Kind::Text:
                _out.push_back(TEXT);
                putBytes(_out, v.asText().data(), v.asText().size());
                return;
            case Value::Kind::Date:
                _out.push_back(DATE);
                putDouble(_out, v.asDate());
                return;
            case Value::Kind::Bytes:
                _out.push_back(BYTES);
                putBytes(_out, v.asBytes().data(), v.asBytes().size());
                return;
            case Value::Kind::List: {
                const Value::List& list = v.asList();
                enter(&list);
                _out.push_back(LIST);
                putVarint(_out, list.size());
                for (const Value& element : list) value(element);
                leave();
                return;
            }
            case Value::Kind::Object: {
                const core::ValueObject& object = v.asObject();
                enter(&object);
                _out.push_back(OBJECT);
                putVarint(_out, object.size());
                for (const auto& [key, member] : object) {
                    putBytes(_out, key.data(), key.size());
                    value(member);
                }
                leave();
                return;
            }
        }
    }

private:
    void number(double d) {
        if (std::abs(d) < WHOLE_LIMIT && std::trunc(d) == d && !(d == 0 && std::signbit(d))) {
            const auto n = static_cast<int64_t>(d);
            _out.push_back(WHOLE);
            putVarint(_out, (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63));
            return;
        }
        _out.push_back(NUMBER);
        putDouble(_out, d);
    }

    void enter(const void* container) {
        if (_open.size() >= static_cast<size_t>(LocalStoreCodec::MAX_DEPTH))
            throw LocalStoreEncodeError("the value nests deeper than " +
                                        std::to_string(LocalStoreCodec::MAX_DEPTH) + " levels");
        for (const void* open : _open)
            if (open == container) throw LocalStoreEncodeError("the value contains itself");
        _open.push_back(container);
    }
    void leave() { _open.pop_back(); }

    std::string& _out;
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
                if (count > remaining() / 2) fail("object longer than the blob");
                Value object = Value::object();
                core::ValueObject& members = object.asObject();
                for (uint64_t i = 0; i < count; ++i) {
                    const std::string_view key = span(varint());
                    if (members.has(key)) fail("member \"" + std::string(key) + "\" twice");
                    members.set(key, value(depth + 1));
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
        if (size > remaining()) fail("cut short");
        const std::string_view out = _in.substr(_at, size);
        _at += size;
        return out;
    }

    void checkDepth(int depth) const {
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

void LocalStoreCodec::encodeInto(std::string& out, const Value& value) {
    out.push_back(static_cast<char>(FORMAT_VERSION));
    Encoder(out).value(value);
}

Value LocalStoreCodec::decode(std::string_view blob) {
    Decoder decoder(blob);
    const unsigned char version = decoder.byte();
    if (version != FORMAT_VERSION)
        throw LocalStoreDecodeError("value of format " + std::to_string(version) +
                                    ", this build reads format " + std::to_string(FORMAT_VERSION));
    Value value = decoder.value(0);
    decoder.finish();
    return value;
}

}  // namespace platform::runtime
