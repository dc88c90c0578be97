#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"

namespace platform::core {

class ValueObject;

// The dynamic value that the game's data, dictionaries, formatter arguments and
// templates hold: absent, null, boolean, number (64-bit real), text, date, list,
// object, or byte array.
//
// A Value is a small handle (16 bytes) and cheap to copy:
// - absent, null, booleans, numbers and dates are held inline;
// - a text is an immutable shared string (the empty text holds nothing);
// - lists, objects and byte arrays are SHARED REFERENCES, as objects are in the
//   scripts the game's data was written for: copying a Value copies the handle, and a
//   change made through one copy is seen through every other. `deepCopy()` makes an
//   independent tree. Two handles are the same object when `sameAs` says so.
//   Handles are reference-counted: a list or object that holds itself is freed only
//   after the cycle is broken (data read from JSON or the store never has one).
// Object members keep the order in which they were first set.
//
//     Value n = 3;                       // number
//     Value s = "room_1";                // text
//     Value d = Value::date(clock.nowMs());
//     Value list = Value::list({1, "two", nullptr});
//     Value obj = Value::object();
//     obj.set("count", 3);
//     obj.get("count").toInt32();        // 3; a missing key gives absent
//     Value tree = Value::fromJson(R"({"a": [1, 2]})");
//     tree.get("a").at(1).toNumber();    // 2
class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, Text, Date, List, Object, Bytes };
    enum class Relation { Less, LessOrEqual, Greater, GreaterOrEqual };
    using List = std::vector<Value>;
    using Bytes = std::vector<std::uint8_t>;

    Value() noexcept {}  // absent
    Value(const Value& other) : _kind(other._kind) {
        if (refersToNode(_kind)) {
            _node = other._node;
            if (_node) _node->handles.fetch_add(1, std::memory_order_relaxed);
        } else {
            _scalar = other._scalar;
        }
    }
    Value(Value&& other) noexcept : _kind(other._kind) {
        if (refersToNode(_kind)) {
            _node = other._node;
            other._node = nullptr;
        } else {
            _scalar = other._scalar;
        }
    }
    Value& operator=(const Value& other) {
        Value(other).swap(*this);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value(std::move(other)).swap(*this);
        return *this;
    }
    ~Value() {
        if (refersToNode(_kind) && _node) release();
    }

    Value(std::nullptr_t) : _kind(Kind::Null) {}
    Value(bool b) : _kind(Kind::Boolean), _scalar(b ? 1 : 0) {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>)
        Value(T n)
        : _kind(Kind::Number), _scalar(static_cast<double>(n)) {}
    Value(const char* text) : Value(std::string_view(text ? text : "")) {}
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string&& text);

    static Value null() { return Value(nullptr); }
    // A date at milliseconds since 1970-01-01 00:00 UTC; out of the date range (more
    // than 8.64e15 ms either way) or not a number, it is an invalid date.
    static Value date(double epochMs);
    static Value list(List items = {});
    static Value list(std::initializer_list<Value> items) { return list(List(items)); }
    static Value object();
    static Value bytes(Bytes data = {});
    // A text that shares an existing immutable string.
    static Value text(std::shared_ptr<const std::string> shared);

    Kind kind() const { return _kind; }
    static const char* kindName(Kind kind);
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return kind() <= Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isList() const { return kind() == Kind::List; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isBytes() const { return kind() == Kind::Bytes; }

    // Direct access to one kind; another kind fails with an Error naming both.
    bool asBoolean() const;
    double asNumber() const;
    const std::string& asText() const;
    double asDate() const;
    List& asList() const;
    ValueObject& asObject() const;
    Bytes& asBytes() const;

    // Object members: `get` gives absent for a missing key or when this is no object;
    // `set` fails unless this is an object.
    const Value* find(std::string_view key) const;
    Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, Value value);
    // List elements: `at` gives absent past the end or when this is no list; `push`
    // fails unless this is a list.
    Value at(std::size_t index) const;
    void push(Value value);
    // Elements of a list, members of an object, bytes of a byte array; else 0.
    std::size_t size() const;

    // The same list, object or byte array (or both absent / both null).
    bool sameAs(const Value& other) const;
    Value deepCopy() const;
    // The tree made as independent as `deepCopy` makes it, taking this handle: the lists,
    // objects and byte arrays that no other handle reaches are kept as they are, the rest
    // copied (parts shared within the tree stay shared).
    Value exclusive() &&;

    // The one set of conversions.
    bool toBoolean() const;
    double toNumber() const;
    int32_t toInt32() const { return toInt32(toNumber()); }
    // A date's text is in local time when a clock is given, else in UTC.
    std::string toText(const Clock* clock = nullptr) const;
    void appendText(std::string& out, const Clock* clock = nullptr) const;

    // Loose equality and relational comparison.
    static bool looseEquals(const Value& a, const Value& b);
    static bool compare(const Value& a, const Value& b, Relation relation);

    // The conversions on plain texts and numbers, for callers that have no Value.
    static double textToNumber(std::string_view text);
    // The longest decimal number (or "Infinity") at the start of a text, after white
    // space; not-a-number when there is none ("12abc" gives 12).
    static double leadingNumber(std::string_view text);
    static int32_t toInt32(double number);
    static std::string numberToText(double number);
    static void appendNumber(std::string& out, double number);
    static void appendDateText(std::string& out, double epochMs, const Clock* clock, bool withZone = true);
    // Local calendar fields of a date; false for an invalid date.
    static bool localTimeOf(double epochMs, const Clock* clock, LocalTime& out);
    // White space as the number conversion trims it.
    static bool isWhiteSpace(char32_t codePoint);

    // JSON: members keep their order; numbers are reals. A bad text fails with an
    // Error that gives the line and column. Writing: absent members are left out,
    // absent list elements and non-finite numbers are written as null, dates as
    // ISO 8601 texts in UTC, byte arrays as lists of numbers; a cycle fails.
    static Value fromJson(std::string_view json);
    std::string toJson() const;

private:
    // What a text, list, object or byte array handle points to: the value and the count
    // of handles to it, which frees it with the last one.
    // The nodes of a document read from JSON share one block of memory, given back when
    // the last of them goes.
    struct Arena;
    struct Node {
        std::atomic<std::uint32_t> handles{1};
        bool sharesText = false;  // a text node that holds another's string
        Arena* arena = nullptr;   // none for a node of its own
    };
    struct TextNode;
    struct SharedTextNode;
    struct ListNode;
    struct ObjectNode;
    struct BytesNode;

    static constexpr bool refersToNode(Kind kind) { return kind == Kind::Text || kind >= Kind::List; }
    friend struct JsonDocumentBuilder;
    Value(Kind kind, Node* node) : _kind(kind), _node(node) {}
    void swap(Value& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_bits, other._bits);
    }

    // Drops this handle's count, freeing the node with the last one.
    void release();
    [[noreturn]] void wrongKind(Kind wanted) const;
    void appendTextGuarded(std::string& out, const Clock* clock, std::vector<const void*>& open) const;
    void writeJson(std::string& out, std::vector<const void*>& open) const;
    Value deepCopyInto(std::unordered_map<const void*, Value>& copies) const;
    void ownParts(std::unordered_map<const void*, Value>& copies, std::vector<Value>& originals);
    const void* identity() const;
    const std::string& textOf() const;
    List& listOf() const;
    ValueObject& objectOf() const;
    Bytes& bytesOf() const;

    Kind _kind = Kind::Undefined;
    union {
        double _scalar = 0;  // a boolean (0 or 1), a number, or a date's milliseconds
        Node* _node;         // a text (none for the empty text), list, object or byte array
        std::uint64_t _bits;
    };
};

}  // namespace platform::core
