/*
 * Compares value trees strictly and builds a sample tree to compare, for tests of code that must
 * give back what it was given. sameTree walks both trees in step and stops at the first
 * difference, which it describes with its path. everyKind fills an object with values that are
 * easily altered on the way, such as minus zero, NaN, empty bytes and unsorted member names.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

namespace storetest {

using platform::core::Value;

// Whether two trees hold the same kinds and values, numbers and dates bit for bit and
// object members in the same order. Gives the first difference in `where`.
inline bool sameTree(const Value& a, const Value& b, std::string& where, const std::string& path = "$") {
    // Returns false so that it can follow ||: equal values skip it, and unequal ones write `where`
    // and fail in one expression.
    auto differ = [&](const std::string& what) {
        where = path + ": " + what;
        return false;
    };
    if (a.kind() != b.kind())
        return differ(std::string(Value::kindName(a.kind())) + " vs " + Value::kindName(b.kind()));
    switch (a.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.asBoolean() == b.asBoolean() || differ("boolean");
        case Value::Kind::Number:
            // Comparing with == would call NaN different from itself and 0.0 equal to -0.0. The
            // bits tell both cases rightly.
            return std::bit_cast<uint64_t>(a.asNumber()) == std::bit_cast<uint64_t>(b.asNumber()) ||
                   differ(a.toText() + " vs " + b.toText());
        case Value::Kind::Date:
            return std::bit_cast<uint64_t>(a.asDate()) == std::bit_cast<uint64_t>(b.asDate()) ||
                   differ("date");
        case Value::Kind::Text:
            return a.asText() == b.asText() || differ("\"" + a.asText() + "\" vs \"" + b.asText() + "\"");
        case Value::Kind::Bytes:
            return a.asBytes() == b.asBytes() || differ("bytes");
        case Value::Kind::List: {
            if (a.size() != b.size()) return differ("list sizes");
            // The path grows on the way down, as in "$.list[2]". The innermost call writes
            // `where`, and the callers only pass the false on.
            for (size_t i = 0; i < a.size(); ++i)
                if (!sameTree(a.asList()[i], b.asList()[i], where, path + "[" + std::to_string(i) + "]"))
                    return false;
            return true;
        }
        case Value::Kind::Object: {
            const auto& x = a.asObject().entries();
            const auto& y = b.asObject().entries();
            if (x.size() != y.size()) return differ("member counts");
            for (size_t i = 0; i < x.size(); ++i) {
                // Members are matched by position, not looked up by name: {a, b} against {b, a}
                // fails at once with "member a vs b".
                if (x[i].first != y[i].first) return differ("member " + x[i].first + " vs " + y[i].first);
                if (!sameTree(x[i].second, y[i].second, where, path + "." + x[i].first)) return false;
            }
            return true;
        }
    }
    return false;
}

// One value of every kind the store keeps, nested the ways the game nests them.
inline Value everyKind() {
    Value tree = Value::object();
    tree.set("absent", Value());
    tree.set("null", nullptr);
    tree.set("yes", true);
    tree.set("no", false);
    tree.set("zero", 0);
    // Equal to 0 under ==, with only the sign bit apart; turning it into an integer would lose
    // that.
    tree.set("minusZero", -0.0);
    tree.set("int", 42);
    tree.set("negative", -123456789);
    tree.set("big", 9007199254740993.0);  // 2^53 + 1 rounds to 2^53 as a double: stored as a real
    // 2^53 - 1, the largest whole number below which a double still holds each integer exactly.
    tree.set("exact", 9007199254740991.0);
    tree.set("ms", 1798761600123.0);
    tree.set("real", 0.1);
    // The smallest positive double, a subnormal; rounding it through short decimal text would lose
    // it.
    tree.set("tiny", 5e-324);
    tree.set("nan", std::numeric_limits<double>::quiet_NaN());
    tree.set("infinity", -std::numeric_limits<double>::infinity());
    tree.set("empty", "");
    // Mixes two-, three- and four-byte UTF-8 with quotes and control characters, to catch faulty
    // escaping or length counting.
    tree.set("text", "Столбец \"x\" — ok\n\t\xF0\x9F\x98\x80");
    tree.set("date", Value::date(1798761600123.0));
    tree.set("badDate", Value::date(std::numeric_limits<double>::quiet_NaN()));
    // Zero bytes at both ends show up code that treats the bytes as a C string.
    tree.set("bytes", Value::bytes({0, 1, 2, 255, 0}));
    tree.set("noBytes", Value::bytes());
    Value nested = Value::object();
    // "z" comes before "a" on purpose: sorting the members would change the order and fail
    // sameTree.
    nested.set("z", 1);
    nested.set("a", Value::list({1, "two", nullptr, Value(), Value::list(), Value::object()}));
    tree.set("nested", nested);
    tree.set("list", Value::list({true, 1.5, Value::date(0), Value::bytes({7})}));
    return tree;
}

}  // namespace storetest
