/*
 * Implements a dynamic value, a kind with either a scalar or a pointer to a reference-counted
 * node, along with script-style conversions, comparison, and JSON reading and writing. Handles to
 * the same list, object or byte array share one node, so a change through one is seen through the
 * others; deepCopy and exclusive undo that sharing. Nodes are allocated singly or, for JSON
 * documents, inside an Arena, and release treats the two differently. JSON goes to simdjson first;
 * a text it refuses is read again by JsonBuilder, which yields either the value or a detailed
 * error.
 */
#include "platform/core/Value.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/JsonInPlace.h"
#include "platform/core/Utf16.h"
#include "platform/core/ValueObject.h"

namespace platform::core {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The farthest a date may lie from the epoch on either side: 100,000,000 days of 86,400,000 ms,
// the range ECMAScript gives its dates.
constexpr double MAX_DATE_MS = 8.64e15;
const std::string EMPTY_TEXT;

// Stands in when a caller passes no clock, so dates are then laid out in UTC. Only its calendar
// conversion is used; its own time stays at 0.
const Clock& utcClock() {
    static const VirtualClock utc(0, 0);
    return utc;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for anything that is not a hexadecimal digit, which textToNumber turns into NaN.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Works on whole code points from both ends, since white space such as U+00A0 takes more than one
// byte.
std::string_view trimWhiteSpace(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t len;
        if (!Value::isWhiteSpace(Utf16::decode(s, begin, len))) break;
        begin += len;
    }
    std::size_t end = s.size();
    while (end > begin) {
        // Step back to the start of the last code point.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        std::size_t len;
        const char32_t cp = Utf16::decode(s, start, len);
        // The length must reach exactly to end. In "a", space, stray 0x80, stepping back lands on
        // the space, whose length of 1 stops short of the end; without this test the stray byte
        // would be cut off along with it.
        if (start + len != end || !Value::isWhiteSpace(cp)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

// Length of the decimal literal at the start of `s` (digits, fraction, exponent; at
// least one digit before or after the point), 0 when there is none.
std::size_t decimalLength(std::string_view s) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // A lone "." has no digits and is refused, while "5." and ".5" both count as literals.
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // The exponent belongs to the literal only if it has a digit: "12e+x" has length 2,
        // "12e+3" has length 5.
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The exponent digits of a decimal literal ("+12", "-7", "400"), held within ±10^15:
// far past any real's range, and far from overflowing when the mantissa's own
// magnitude (bounded by the text's length) is added.
int64_t saturatedExponent(std::string_view e) {
    constexpr int64_t LIMIT = 1'000'000'000'000'000;
    std::size_t i = 0;
    const bool negative = i < e.size() && e[i] == '-';
    if (i < e.size() && (e[i] == '+' || e[i] == '-')) ++i;
    int64_t exponent = 0;
    // Clamping after each digit keeps the next product at no more than 10^16 + 9, well inside
    // int64_t.
    for (; i < e.size() && isDigit(e[i]); ++i) exponent = std::min(LIMIT, exponent * 10 + (e[i] - '0'));
    return negative ? -exponent : exponent;
}

// Reads an unsigned decimal literal as validated by decimalLength.
double readDecimal(std::string_view s) {
    double value = 0;
    // from_chars accepts no leading plus, so callers strip the sign first. When the result is out
    // of range it leaves value untouched and does not say in which direction, which is why the
    // digits are looked at again below.
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by the decimal magnitude.
        int64_t magnitude = 0;
        bool seenPoint = false, seenNonZero = false;
        std::size_t i = 0;
        // Finds roughly where the first nonzero digit stands: up one for each digit before the
        // point from that digit on, down one for each place after the point until it is reached.
        // "123.4e400" gives 3 + 400 = 403 and so infinity; "0.001e-400" gives -3 - 400 = -403 and
        // so zero.
        for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
            if (s[i] == '.') {
                seenPoint = true;
            } else if (s[i] != '0' || seenNonZero) {
                if (!seenNonZero && seenPoint) --magnitude;
                seenNonZero = true;
                if (!seenPoint) ++magnitude;
            } else if (seenPoint) {
                --magnitude;
            }
        }
        if (i < s.size()) magnitude += saturatedExponent(s.substr(i + 1));
        return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

// ---- construction and access -------------------------------------------------------

struct Value::TextNode : Node {
    explicit TextNode(std::string&& t) : text(std::move(t)) {}
    explicit TextNode(std::string_view t) : text(t) {}
    std::string text;
};
// Holds a string owned together with others instead of a copy. The flag sharesText is the only
// thing that tells this node from a TextNode, as both go under Kind::Text; every cast of a text
// node must look at it first.
struct Value::SharedTextNode : Node {
    explicit SharedTextNode(std::shared_ptr<const std::string> t) : text(std::move(t)) { sharesText = true; }
    std::shared_ptr<const std::string> text;
};
struct Value::ListNode : Node {
    explicit ListNode(List items) : list(std::move(items)) {}
    List list;
};
struct Value::ObjectNode : Node {
    ValueObject object;
};
struct Value::BytesNode : Node {
    explicit BytesNode(Bytes data) : bytes(std::move(data)) {}
    Bytes bytes;
};

static_assert(sizeof(Value) == 16, "a Value is a kind and one word");

// A bump allocator for the nodes of one document: it counts the nodes made in it that
// are still alive and frees its blocks when none is left and its builder is done.
// The builder holds a share larger than any count of nodes and, when done, gives back
// that share less the nodes it made: a node needs no count of its own while the
// document is built, and nodes freed meanwhile (a build that fails) never bring the
// count to nothing early.
struct Value::Arena {
    // With three nodes made and one already destroyed, the count stands at 2^62 - 1; builderDone
    // takes away 2^62 - 3 and leaves 2, the number still alive.
    static constexpr std::size_t BUILDER_SHARE = std::size_t{1} << 62;

    explicit Arena(std::size_t size) : blockSize(size) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // Frees raw memory only. The destructors of the nodes have run by then, since the count
    // reaches zero only after each node was reported destroyed.
    ~Arena() {
        for (void* block : blocks) ::operator delete(block);
    }

    // Constructs a T at the next free place, opening a new block when the rest of the current one
    // is too small; that rest stays unused. T must fit into one block.
    template <class T, class... Args>
    T* make(Args&&... args) {
        // Rounded up to the alignment of Node, so that next is aligned for the node that follows:
        // at an alignment of 8, 41 bytes take 48.
        constexpr std::size_t size = (sizeof(T) + alignof(Node) - 1) & ~(alignof(Node) - 1);
        // Before the first block both pointers are null, so the room is 0 and the first call
        // allocates.
        if (static_cast<std::size_t>(end - next) < size) {
            blocks.push_back(::operator new(blockSize));
            next = static_cast<char*>(blocks.back());
            end = next + blockSize;
        }
        T* node = new (next) T(std::forward<Args>(args)...);
        // The place is taken and the node counted only after its constructor has succeeded; if it
        // throws, neither next nor made has changed.
        next += size;
        node->arena = this;
        ++made;
        return node;
    }
    // Gives back the shares of `nodes` nodes destroyed.
    void release(std::size_t nodes) { releaseShares(nodes); }
    void builderDone() { releaseShares(BUILDER_SHARE - made); }

    std::atomic<std::size_t> live{BUILDER_SHARE};
    std::size_t made = 0;  // read and written by the builder alone
    const std::size_t blockSize;
    std::vector<void*> blocks;
    char* next = nullptr;
    char* end = nullptr;

private:
    void releaseShares(std::size_t shares) {
        // fetch_sub returns the count before the subtraction, so equality means that nothing is
        // left. The arena must have been made with new, and a caller must not touch it after
        // giving back shares.
        if (live.fetch_sub(shares, std::memory_order_acq_rel) == shares) delete this;
    }
};

// Gives up this handle's hold on its node, which must not be null. If other handles remain, it
// returns with _node still set, so the pointer must not be used afterwards; only the path that
// destroys the node clears it.
void Value::release() {
    // A count of one is this handle's alone: no other handle exists to copy it meanwhile,
    // so the node goes without a read-modify-write.
    if (_node->handles.load(std::memory_order_acquire) != 1 &&
        _node->handles.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    if (Arena* arena = _node->arena) {
        // The parts of a document go with it, and its arena hears of them all at once
        // rather than by a read-modify-write of its count for each.
        struct Teardown {
            Arena* arena;
            std::size_t destroyed = 0;

            // Ends a handle held inside a node of the arena that is going: a part of
            // the same arena that no other handle holds goes with it.
            void end(Value& part) {
                // Scalars, empty texts and nodes that live elsewhere are left alone. Such a part
                // keeps its pointer and is ended by its own destructor when the container holding
                // it is destroyed.
                if (!refersToNode(part._kind) || !part._node || part._node->arena != arena) return;
                // The pointer is cleared before the count is touched, so that the container's
                // destructor does not give up the same handle a second time.
                Node* node = std::exchange(part._node, nullptr);
                if (node->handles.load(std::memory_order_acquire) != 1 &&
                    node->handles.fetch_sub(1, std::memory_order_acq_rel) != 1)
                    return;
                destroy(part._kind, node);
            }
            void destroy(Kind kind, Node* node) {
                ++destroyed;
                // Destructors are called directly because the memory belongs to the arena's blocks
                // and must not be deleted node by node.
                switch (kind) {
                    case Kind::Text:
                        if (node->sharesText)
                            static_cast<SharedTextNode*>(node)->~SharedTextNode();
                        else
                            static_cast<TextNode*>(node)->~TextNode();
                        break;
                    case Kind::List: {
                        auto* list = static_cast<ListNode*>(node);
                        // The parts are ended before the list's own destructor runs; the other way
                        // round, they would no longer be there to walk.
                        for (Value& element : list->list) end(element);
                        list->~ListNode();
                        break;
                    }
                    case Kind::Object: {
                        auto* object = static_cast<ObjectNode*>(node);
                        for (auto& entry : object->object._entries) end(entry.second);
                        object->~ObjectNode();
                        break;
                    }
                    case Kind::Bytes:
                        static_cast<BytesNode*>(node)->~BytesNode();
                        break;
                    default:
                        break;
                }
            }
        };
        Teardown teardown{arena};
        teardown.destroy(_kind, std::exchange(_node, nullptr));
        // This may delete the arena, and with it the memory of every node just destroyed, so it
        // has to come last.
        arena->release(teardown.destroyed);
        return;
    }
    // A node allocated singly is deleted under its real type, which also ends the handles it
    // contains.
    switch (_kind) {
        case Kind::Text:
            if (_node->sharesText)
                delete static_cast<SharedTextNode*>(_node);
            else
                delete static_cast<TextNode*>(_node);
            break;
        case Kind::List:
            delete static_cast<ListNode*>(_node);
            break;
        case Kind::Object:
            delete static_cast<ObjectNode*>(_node);
            break;
        case Kind::Bytes:
            delete static_cast<BytesNode*>(_node);
            break;
        default:
            break;
    }
    _node = nullptr;
}

// An empty text has no node at all, so it reads as the one shared empty string.
const std::string& Value::textOf() const {
    if (!_node) return EMPTY_TEXT;
    if (_node->sharesText) return *static_cast<const SharedTextNode*>(_node)->text;
    return static_cast<const TextNode*>(_node)->text;
}

// Does not check the kind, and neither do objectOf and bytesOf: the caller must have done so, or
// the cast is wrong. The checked forms are asList, asObject and asBytes.
Value::List& Value::listOf() const {
    return static_cast<ListNode*>(_node)->list;
}

ValueObject& Value::objectOf() const {
    return static_cast<ObjectNode*>(_node)->object;
}

Value::Bytes& Value::bytesOf() const {
    return static_cast<BytesNode*>(_node)->bytes;
}

// Empty text is kept as a null node in every way of making one, which saves an allocation and lets
// toBoolean test the pointer alone.
Value::Value(std::string_view text) : _kind(Kind::Text), _node(nullptr) {
    if (!text.empty()) _node = new TextNode(text);
}

Value::Value(std::string&& text) : _kind(Kind::Text), _node(nullptr) {
    if (!text.empty()) _node = new TextNode(std::move(text));
}

Value Value::date(double epochMs) {
    Value v;
    v._kind = Kind::Date;
    // A time that is not finite or lies out of range becomes NaN, an invalid date. Adding 0.0
    // turns the negative zero that trunc gives for -0.4 into a plain zero.
    v._scalar = !std::isfinite(epochMs) || std::fabs(epochMs) > MAX_DATE_MS ? NaN : std::trunc(epochMs) + 0.0;
    return v;
}

Value Value::list(List items) {
    return Value(Kind::List, new ListNode(std::move(items)));
}

Value Value::object() {
    return Value(Kind::Object, new ObjectNode());
}

Value Value::bytes(Bytes data) {
    return Value(Kind::Bytes, new BytesNode(std::move(data)));
}

// Shares the caller's string instead of copying it. A null or empty string becomes the ordinary
// empty text, without a node.
Value Value::text(std::shared_ptr<const std::string> shared) {
    if (!shared || shared->empty()) return Value(Kind::Text, nullptr);
    return Value(Kind::Text, new SharedTextNode(std::move(shared)));
}

const char* Value::kindName(Kind kind) {
    switch (kind) {
        case Kind::Undefined:
            return "absent";
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::Text:
            return "text";
        case Kind::Date:
            return "date";
        case Kind::List:
            return "list";
        case Kind::Object:
            return "object";
        case Kind::Bytes:
            return "byte array";
    }
    return "?";
}

// Reads as "Value is a number, not a text"; an undefined value takes no article, as in "Value is
// absent, not a list".
void Value::wrongKind(Kind wanted) const {
    throw Error(std::string("Value is ") + (kind() == Kind::Undefined ? "" : "a ") + kindName(kind()) +
                ", not a " + kindName(wanted));
}

bool Value::asBoolean() const {
    if (!isBoolean()) wrongKind(Kind::Boolean);
    return (_scalar != 0);
}

double Value::asNumber() const {
    if (!isNumber()) wrongKind(Kind::Number);
    return _scalar;
}

const std::string& Value::asText() const {
    if (!isText()) wrongKind(Kind::Text);
    return textOf();
}

double Value::asDate() const {
    if (!isDate()) wrongKind(Kind::Date);
    return _scalar;
}

Value::List& Value::asList() const {
    if (!isList()) wrongKind(Kind::List);
    return listOf();
}

ValueObject& Value::asObject() const {
    if (!isObject()) wrongKind(Kind::Object);
    return objectOf();
}

Value::Bytes& Value::asBytes() const {
    if (!isBytes()) wrongKind(Kind::Bytes);
    return bytesOf();
}

// Null means either that the key is missing or that this value is no object.
const Value* Value::find(std::string_view key) const {
    return isObject() ? objectOf().find(key) : nullptr;
}

// A missing key and a member that holds undefined give the same answer here; has tells them apart.
Value Value::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

bool Value::has(std::string_view key) const {
    return find(key) != nullptr;
}

// Writing to a value of the wrong kind throws, here and in push, whereas the reading calls get and
// at answer with undefined.
void Value::set(std::string_view key, Value value) {
    asObject().set(key, std::move(value));
}

Value Value::at(std::size_t index) const {
    if (!isList()) return Value();
    const auto& list = listOf();
    return index < list.size() ? list[index] : Value();
}

void Value::push(Value value) {
    asList().push_back(std::move(value));
}

// Texts have no size here: they give 0 like numbers and the other scalars.
std::size_t Value::size() const {
    switch (kind()) {
        case Kind::List:
            return listOf().size();
        case Kind::Object:
            return objectOf().size();
        case Kind::Bytes:
            return bytesOf().size();
        default:
            return 0;
    }
}

// Relies on the order of Kind: the kinds from List on must be those whose contents are shared
// between handles. deepCopyInto takes whatever has an identity and is neither bytes nor a list for
// an object.
const void* Value::identity() const {
    return kind() >= Kind::List ? _node : nullptr;
}

// Asks whether both are the same thing, not whether they are equal: two numbers or two texts with
// the same content give false, because scalars and texts have no identity. Two undefined or two
// null values give true.
bool Value::sameAs(const Value& other) const {
    if (kind() != other.kind()) return false;
    if (isNullish()) return true;
    const void* id = identity();
    return id != nullptr && id == other.identity();
}

Value Value::deepCopy() const {
    std::unordered_map<const void*, Value> copies;
    return deepCopyInto(copies);
}

// Returns the tree with every part that another handle also holds replaced by a copy, while parts
// held only by the tree are kept and not copied.
Value Value::exclusive() && {
    // The move keeps the root's handle count unchanged. A copy would raise it, and the walk would
    // then take the whole tree for shared.
    Value tree = std::move(*this);
    std::unordered_map<const void*, Value> copies;
    // The originals of copied parts, held until the walk ends so that no address is
    // given to a new node while the copies still know it.
    std::vector<Value> originals;
    tree.ownParts(copies, originals);
    return tree;
}

// Makes this handle's list, object or byte array private to the tree. In [A, A], the first A has
// two handles and is copied; the second finds that copy in the map, so both places still share one
// node in the result.
void Value::ownParts(std::unordered_map<const void*, Value>& copies, std::vector<Value>& originals) {
    const void* id = identity();
    if (!id) return;
    // Nothing is copied yet in most walks: the search for a copy is then left out.
    if (!copies.empty())
        if (const auto it = copies.find(id); it != copies.end()) {
            *this = it->second;
            return;
        }
    // Another handle exists, inside the tree or outside it, so changes could be seen elsewhere.
    // deepCopyInto takes care of everything below this node, and the walk need not go further
    // down.
    if (_node->handles.load(std::memory_order_relaxed) > 1) {
        originals.push_back(*this);
        *this = deepCopyInto(copies);
        return;
    }
    // Held by this handle alone, which only this walk reaches: its parts are looked at
    // (texts and numbers, most of them, have none).
    const auto walk = [&](Value& part) {
        if (part.kind() >= Kind::List) part.ownParts(copies, originals);
    };
    if (isList()) {
        for (Value& element : listOf()) walk(element);
    } else if (isObject()) {
        for (auto& entry : objectOf()._entries) walk(entry.second);
    }
}

Value Value::deepCopyInto(std::unordered_map<const void*, Value>& copies) const {
    const void* id = identity();
    // Scalars are returned as they are, and so are texts, which keep sharing their node: no
    // accessor hands out a text that can be changed.
    if (!id) return *this;
    // A shared or cyclic part is copied once and stays shared in the copy. A node with
    // one handle has one holder, which is itself copied once, so the walk meets it once:
    // only nodes with more handles need to be remembered.
    const bool shared = _node->handles.load(std::memory_order_relaxed) > 1;
    if (shared)
        if (const auto it = copies.find(id); it != copies.end()) return it->second;
    if (isBytes()) {
        Value copy = Value::bytes(asBytes());
        if (shared) copies.emplace(id, copy);
        return copy;
    }
    if (isList()) {
        Value copy = Value::list();
        // The copy is remembered before it is filled. A list that contains itself then finds its
        // own unfinished copy instead of recursing without end, and the result contains itself in
        // the same way.
        if (shared) copies.emplace(id, copy);
        const List& source = asList();
        auto& target = copy.asList();
        target.reserve(source.size());
        for (const Value& element : source) target.push_back(element.deepCopyInto(copies));
        return copy;
    }
    Value copy = Value::object();
    // Remembered before its members are copied, for the same reason as with lists.
    if (shared) copies.emplace(id, copy);
    const ValueObject& source = asObject();
    auto& target = copy.asObject();
    target.reserve(source.size());
    // The keys of an object differ from each other already.
    for (const auto& [key, member] : source) target.appendNew(key, member.deepCopyInto(copies));
    return copy;
}

// ---- conversions -------------------------------------------------------------------

bool Value::toBoolean() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return false;
        case Kind::Boolean:
            return (_scalar != 0);
        case Kind::Number: {
            const double n = _scalar;
            // Zero and NaN are the only false numbers.
            return n != 0 && !std::isnan(n);
        }
        case Kind::Text:
            // Only the empty text lacks a node, so "0" and "false" count as true.
            return _node != nullptr;
        default:
            return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Undefined:
            return NaN;
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return (_scalar != 0) ? 1 : 0;
        case Kind::Number:
            return _scalar;
        case Kind::Text:
            return textToNumber(asText());
        case Kind::Date:
            return _scalar;
        default:
            // Goes through the text form: an empty list gives "" and so 0, [5] gives 5, [1,2]
            // gives "1,2" and so NaN, and an object gives NaN.
            return textToNumber(toText());
    }
}

std::string Value::toText(const Clock* clock) const {
    if (isText()) return asText();
    std::string out;
    appendText(out, clock);
    return out;
}

void Value::appendText(std::string& out, const Clock* clock) const {
    std::vector<const void*> open;  // grows only for nested lists
    appendTextGuarded(out, clock, open);
}

// open holds the lists being written at this moment, from the outermost inward, and serves to
// notice a list that is reached again from within itself.
void Value::appendTextGuarded(std::string& out, const Clock* clock, std::vector<const void*>& open) const {
    switch (kind()) {
        case Kind::Undefined:
            out += "undefined";
            return;
        case Kind::Null:
            out += "null";
            return;
        case Kind::Boolean:
            out += (_scalar != 0) ? "true" : "false";
            return;
        case Kind::Number:
            appendNumber(out, _scalar);
            return;
        case Kind::Text:
            out += asText();
            return;
        case Kind::Date:
            appendDateText(out, _scalar, clock);
            return;
        case Kind::Object:
            out += "[object Object]";
            return;
        case Kind::Bytes: {
            const auto& bytes = asBytes();
            std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The bytes are read as UTF-8 text: a leading byte order mark is dropped, and each
            // invalid byte becomes U+FFFD.
            if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
            out += Utf16::sanitize(raw);
            return;
        }
        case Kind::List: {
            const void* id = identity();
            // A list inside itself reads as the empty text there.
            if (std::find(open.begin(), open.end(), id) != open.end()) return;
            open.push_back(id);
            bool first = true;
            for (const Value& element : asList()) {
                if (!first) out += ',';
                first = false;
                // A null or undefined element leaves its place empty, so [1,null,2] reads "1,,2".
                if (!element.isNullish()) element.appendTextGuarded(out, clock, open);
            }
            // Taken off again, so that a list standing twice side by side is written both times;
            // only nesting in itself is cut.
            open.pop_back();
            return;
        }
    }
}

// The white space and line ends that ECMAScript strips when it turns a text into a number,
// including U+FEFF.
bool Value::isWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// The whole text must be a number, apart from white space around it: "12px" gives NaN, where
// leadingNumber gives 12. A blank text gives 0.
double Value::textToNumber(std::string_view text) {
    const std::string_view s = trimWhiteSpace(text);
    if (s.empty()) return 0;
    // Hexadecimal takes no sign: "-0x10" goes on to the decimal path and gives NaN. A bare "0x"
    // does the same.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double value = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            const int d = hexDigit(s[i]);
            if (d < 0) return NaN;
            // Gathered in a double, so a long literal loses low digits rather than wrapping
            // around.
            value = value * 16 + d;
        }
        return value;
    }
    std::string_view body = s;
    bool negative = false;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A sign alone and an unfinished exponent such as "1e" are refused here, since the literal
    // must cover all that is left.
    if (body.empty() || decimalLength(body) != body.size()) return NaN;
    const double value = readDecimal(body);
    return negative ? -value : value;
}

// Reads as much of a number as the text begins with and ignores the rest. Unlike textToNumber it
// gives NaN for a blank text and knows no hexadecimal, so "0x1F" gives 0.
double Value::leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len;
        if (!isWhiteSpace(Utf16::decode(text, i, len))) break;
        i += len;
    }
    std::string_view s = text.substr(i);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double value;
    if (s.substr(0, 8) == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else {
        const std::size_t len = decimalLength(s);
        if (len == 0) return NaN;
        value = readDecimal(s.substr(0, len));
    }
    return negative ? -value : value;
}

int32_t Value::toInt32(double number) {
    // The bounds are one past the range of int32_t, because the cast drops the fraction:
    // -2147483648.9 still becomes -2147483648.
    if (number > -2147483649.0 && number < 2147483648.0)
        return static_cast<int32_t>(number);  // cuts toward zero
    // NaN fails both comparisons above and ends up here together with the infinities.
    if (!std::isfinite(number)) return 0;
    // Wraps modulo 2^32 into the signed range: 4294967295 stays as it is in the remainder, is at
    // least 2^31, and so becomes -1.
    double m = std::fmod(std::trunc(number), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    if (m >= 2147483648.0) m -= 4294967296.0;
    return static_cast<int32_t>(m);
}

std::string Value::numberToText(double number) {
    std::string out;
    appendNumber(out, number);
    return out;
}

void Value::appendNumber(std::string& out, double v) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Catches negative zero too, which is written without a sign.
    if (v == 0) {
        out += '0';
        return;
    }
    // The shortest digits that read back as the same double, laid out the way the
    // game's scripts print numbers.
    char buf[40];
    // 1500 comes out as "1.5e+03", from which the digits "15" and the exponent 3 are taken apart
    // below.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t i = 0;
    if (sci[0] == '-') {
        out += '-';
        i = 1;
    }
    char digits[20];
    int k = 0;
    for (; i < sci.size() && sci[i] != 'e'; ++i)
        if (sci[i] != '.') digits[k++] = sci[i];
    int exponent = 0;
    // from_chars takes a minus but no plus, so a plus is stepped over first.
    std::from_chars(sci.data() + i + 1 + (sci[i + 1] == '+'), sci.data() + sci.size(), exponent);
    const int n = exponent + 1;  // position of the decimal point
    const std::string_view d(digits, static_cast<std::size_t>(k));
    // A whole number with up to 21 places: 1500 has the digits "15" and n = 4, so two zeros are
    // added.
    if (k <= n && n <= 21) {
        out += d;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += d.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += d.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += d;
    } else {
        // Everything else takes an exponent without padding, such as "1e+21" or "1.5e-7".
        out += d[0];
        if (k > 1) {
            out += '.';
            out += d.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        char eb[8];
        const auto er = std::to_chars(eb, eb + sizeof eb, std::abs(n - 1));
        out.append(eb, er.ptr);
    }
}

bool Value::localTimeOf(double epochMs, const Clock* clock, LocalTime& out) {
    // The range check also keeps the conversion to int64_t below within bounds. On false, out is
    // left untouched.
    if (!std::isfinite(epochMs) || std::fabs(epochMs) > MAX_DATE_MS) return false;
    out = (clock ? *clock : utcClock()).toLocal(static_cast<int64_t>(std::trunc(epochMs)));
    return true;
}

void Value::appendDateText(std::string& out, double epochMs, const Clock* clock, bool withZone) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    LocalTime t;
    if (!localTimeOf(epochMs, clock, t)) {
        out += "Invalid Date";
        return;
    }
    // "Thu Jan 1 09:05:00 GMT+0300 2027"
    char buf[64];
    // The sign is printed separately, and dividing a negative offset would put a minus into both
    // parts: -210 minutes becomes "-0330".
    const int offset = std::abs(t.utcOffsetMinutes);
    int len;
    if (withZone)
        len = std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02d%02d %d", DAYS[t.weekday],
                            MONTHS[t.month - 1], t.day, t.hour, t.minute, t.second,
                            t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60, t.year);
    else
        len = std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d %d", DAYS[t.weekday],
                            MONTHS[t.month - 1], t.day, t.hour, t.minute, t.second, t.year);
    out.append(buf, static_cast<std::size_t>(std::max(len, 0)));
}

// ---- comparison --------------------------------------------------------------------

bool Value::looseEquals(const Value& a, const Value& b) {
    // Follows the loose equality of scripts: equal kinds are compared directly, and different
    // kinds are converted step by step, each recursion starting with a simpler pair.
    const Kind ka = a.kind(), kb = b.kind();
    if (ka == kb) {
        switch (ka) {
            case Kind::Undefined:
            case Kind::Null:
                return true;
            case Kind::Boolean:
                return a.asBoolean() == b.asBoolean();
            case Kind::Number:
                // NaN is not equal to itself, and the same holds for two invalid dates.
                return a.asNumber() == b.asNumber();
            case Kind::Text:
                return a.asText() == b.asText();
            case Kind::Date:
                return a.asDate() == b.asDate();
            default:
                // Lists, objects and byte arrays are equal only if they are the same node,
                // whatever they contain.
                return a.identity() == b.identity();
        }
    }
    // Undefined and null equal each other and nothing else, so null does not equal 0.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    // A boolean becomes a number first: true equals "1", but not "true", which reads as NaN.
    if (ka == Kind::Boolean) return looseEquals(Value(a.toNumber()), b);
    if (kb == Kind::Boolean) return looseEquals(a, Value(b.toNumber()));
    if (ka == Kind::Number && kb == Kind::Text) return a.asNumber() == textToNumber(b.asText());
    if (ka == Kind::Text && kb == Kind::Number) return textToNumber(a.asText()) == b.asNumber();
    const bool primitiveA = ka == Kind::Number || ka == Kind::Text;
    const bool primitiveB = kb == Kind::Number || kb == Kind::Text;
    // Something with a node or a date meets a number or text through its text form, so [5] equals
    // 5 by way of "5".
    if (!primitiveA && primitiveB) return looseEquals(Value(a.toText()), b);
    if (primitiveA && !primitiveB) return looseEquals(a, Value(b.toText()));
    // What remains are two different kinds that are neither number nor text, such as a date and a
    // list.
    return false;
}

// Two texts are ordered by their characters, so "10" is less than "9"; if either side is not a
// text, both become numbers, and "10" is greater than 9.
bool Value::compare(const Value& a, const Value& b, Relation relation) {
    if (a.isText() && b.isText()) {
        const int c = Utf16::compare(a.asText(), b.asText());
        switch (relation) {
            case Relation::Less:
                return c < 0;
            case Relation::LessOrEqual:
                return c <= 0;
            case Relation::Greater:
                return c > 0;
            case Relation::GreaterOrEqual:
                return c >= 0;
        }
    }
    // With NaN on either side all four relations are false, so one relation cannot be replaced by
    // the negation of its opposite.
    const double x = a.toNumber(), y = b.toNumber();
    switch (relation) {
        case Relation::Less:
            return x < y;
        case Relation::LessOrEqual:
            return x <= y;
        case Relation::Greater:
            return x > y;
        case Relation::GreaterOrEqual:
            return x >= y;
    }
    return false;
}

// ---- JSON --------------------------------------------------------------------------

namespace {

// Both readers allow exactly this many open containers, so the limit does not depend on which of
// them handles a text.
constexpr std::size_t MAX_JSON_DEPTH = 1000;
constexpr std::size_t KEPT_PARSER_TEXT = 1 << 20;

// The careful reader: builds values from nlohmann's events. It reads what the fast
// reader refuses, so that a bad text fails with the line, the column and the reason,
// and the few texts the fast reader cannot hold (integers past 64 bits) still read.
class JsonBuilder {
public:
    using json = nlohmann::json;

    Value result;

    bool null() { return add(Value(nullptr)); }
    bool boolean(bool b) { return add(Value(b)); }
    bool number_integer(json::number_integer_t n) { return add(Value(static_cast<double>(n))); }
    bool number_unsigned(json::number_unsigned_t n) { return add(Value(static_cast<double>(n))); }
    bool number_float(json::number_float_t n, const json::string_t&) { return add(Value(n)); }
    bool string(json::string_t& s) { return add(Value(std::move(s))); }
    bool binary(json::binary_t& b) { return add(Value::bytes(Value::Bytes(b.begin(), b.end()))); }
    bool start_object(std::size_t) { return open(Value::object()); }
    bool key(json::string_t& k) {
        // Kept until the member's value arrives, when add stores the value under it.
        _keys.back() = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::list()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // The library's text begins with an exception id in square brackets; what follows it, with
        // line and column, is kept. Throwing from here ends the parse at once.
        std::string what = ex.what();
        const auto bracket = what.find("] ");
        if (bracket != std::string::npos) what.erase(0, bracket + 2);
        throw Error("Bad JSON: " + what);
    }

private:
    bool add(Value v) {
        if (_stack.empty())
            result = std::move(v);
        else if (_stack.back().isList())
            _stack.back().push(std::move(v));
        else
            _stack.back().set(_keys.back(), std::move(v));
        return true;
    }
    bool open(Value container) {
        if (_stack.size() >= MAX_JSON_DEPTH)
            throw Error("Bad JSON: nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
        // The container goes into its parent while still empty. The stack holds a second handle to
        // the same node, so the elements added later through the stack also appear in the parent.
        add(container);
        _stack.push_back(std::move(container));
        // Lists get an unused key slot as well, which keeps the two stacks equally long so that
        // close can pop both.
        _keys.emplace_back();
        return true;
    }
    bool close() {
        _stack.pop_back();
        _keys.pop_back();
        return true;
    }

    std::vector<Value> _stack;
    std::vector<std::string> _keys;
};

void writeJsonText(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Characters outside ASCII are written as UTF-8, not as escapes. A decoded length of 1
        // marks an invalid byte, which becomes U+FFFD, so the output is valid UTF-8.
        if (c >= 0x80) {
            std::size_t len;
            const char32_t cp = Utf16::decode(s, i, len);
            if (cp == Utf16::REPLACEMENT && len == 1)
                Utf16::append(out, Utf16::REPLACEMENT);
            else
                out.append(s.substr(i, len));
            i += len;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace

namespace {

[[noreturn]] void tooDeep() {
    throw Error("Bad JSON: nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
}

}  // namespace

// Builds values from the fast reader's tree, their nodes in one arena; members keep
// their order, and a key given twice keeps its first place with its last value.
struct JsonDocumentBuilder {
    // The block size is twice the text, held between 256 and 61,440 bytes: a text of 1,000 bytes
    // gets blocks of 2,000.
    explicit JsonDocumentBuilder(std::size_t textSize)
        // About two bytes of nodes for each byte of JSON, in blocks under 64 KiB: freeing a
        // larger block makes the allocator sweep all its small free chunks each time.
        : arena(new Value::Arena(std::clamp<std::size_t>(textSize * 2, 256, 60 * 1024))) {}
    // Runs when a build throws, too. The arena lives on for as long as nodes from it do; for a
    // document such as a bare number, which made none, it is deleted here.
    ~JsonDocumentBuilder() { arena->builderDone(); }
    JsonDocumentBuilder(const JsonDocumentBuilder&) = delete;
    JsonDocumentBuilder& operator=(const JsonDocumentBuilder&) = delete;

    Value build(simdjson::dom::element element, std::size_t depth) {
        using Type = simdjson::dom::element_type;
        using Kind = Value::Kind;
        switch (element.type()) {
            case Type::ARRAY: {
                if (depth >= MAX_JSON_DEPTH) tooDeep();
                // The unchecked getters are allowed in this switch because element.type() has
                // already settled the type.
                const simdjson::dom::array array = element.get_array().value_unsafe();
                Value::List items;
                items.reserve(array.size());
                for (const simdjson::dom::element item : array) items.push_back(build(item, depth + 1));
                return Value(Kind::List, arena->make<Value::ListNode>(std::move(items)));
            }
            case Type::OBJECT: {
                if (depth >= MAX_JSON_DEPTH) tooDeep();
                const simdjson::dom::object members = element.get_object().value_unsafe();
                // The object exists before its members are built, so if one of them throws, its
                // destructor ends the members stored so far.
                Value object(Kind::Object, arena->make<Value::ObjectNode>());
                ValueObject& target = object.objectOf();
                target.reserve(members.size());
                for (const simdjson::dom::key_value_pair member : members)
                    target.set(member.key, build(member.value, depth + 1));
                return object;
            }
            case Type::INT64:
                // Numbers are held as doubles, so integers beyond 2^53 may be rounded:
                // 9007199254740993 becomes 9007199254740992.
                return Value(static_cast<double>(element.get_int64().value_unsafe()));
            case Type::UINT64:
                return Value(static_cast<double>(element.get_uint64().value_unsafe()));
            case Type::DOUBLE:
                return Value(element.get_double().value_unsafe());
            case Type::STRING: {
                const std::string_view text = element.get_string().value_unsafe();
                // Keeps to the rule that an empty text has no node.
                if (text.empty()) return Value(Kind::Text, nullptr);
                // The text is copied into the node, because the view points into the parser's
                // buffers, which the next parse overwrites.
                return Value(Kind::Text, arena->make<Value::TextNode>(text));
            }
            case Type::BOOL:
                return Value(element.get_bool().value_unsafe());
            case Type::NULL_VALUE:
                break;
        }
        return Value(nullptr);
    }

    Value::Arena* arena;
};

namespace {

// The careful reader's answer for a text the fast reader refused. It stops at a NUL
// byte as at the end; a NUL it stopped at is an error as any other byte after the
// document would be.
Value readCarefully(std::string_view json) {
    JsonBuilder builder;
    // Runs before the search for a NUL byte, so that an earlier mistake in the text is the one
    // reported.
    nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
    const std::size_t nul = json.find('\0');
    if (nul != std::string_view::npos) {
        const std::size_t lineStart = json.rfind('\n', nul);
        const std::size_t line =
            1 + static_cast<std::size_t>(std::count(json.begin(), json.begin() + nul, '\n'));
        // Columns count from 1: a NUL at index 5 is in column 6 on the first line, and in column 2
        // if the last line break is at index 3.
        const std::size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
        throw Error("Bad JSON: parse error at line " + std::to_string(line) + ", column " +
                    std::to_string(column) +
                    ": syntax error while parsing value - NUL byte; expected end of input");
    }
    return builder.result;
}

}  // namespace

namespace {

static_assert(JSON_READ_ROOM >= simdjson::SIMDJSON_PADDING, "the room a text needs to be read in place");

Value readJson(std::string_view json, bool inPlace) {
    // The careful reader skips a leading byte order mark; so does this one.
    std::string_view body = json;
    // Only the front is cut, so the readable room after the end of the text stays the same.
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    // A parser's buffers are kept for the thread's next text: making them anew for each
    // file costs more than the parse. A text larger than KEPT_PARSER_TEXT gets buffers of
    // its own, so that what is kept stays small.
    thread_local simdjson::dom::parser kept;
    // Declared out here because root refers to the parser's memory, which has to last until the
    // values are built.
    std::optional<simdjson::dom::parser> own;
    simdjson::dom::parser& parser = body.size() <= KEPT_PARSER_TEXT ? kept : own.emplace();
    simdjson::dom::element root;
    // The last argument lets the parser copy a text that lacks room after its end; it is false
    // only when the caller has vouched for that room.
    if (parser.parse(body.data(), body.size(), !inPlace).get(root) != simdjson::SUCCESS)
        return readCarefully(json);
    return JsonDocumentBuilder(body.size()).build(root, 0);
}

}  // namespace

Value Value::fromJson(std::string_view json) {
    // Nothing is known about the memory after this text, so the parser may not read past its end.
    return readJson(json, false);
}

Value fromJsonInPlace(std::string_view json, std::size_t readableAfter) {
    // With too little room it falls back to the copying way, at the cost of speed but with the
    // same result.
    return readJson(json, readableAfter >= JSON_READ_ROOM);
}

std::string Value::toJson() const {
    std::string out;
    std::vector<const void*> open;
    writeJson(out, open);
    return out;
}

// open holds the lists and objects being written at this moment, as in appendTextGuarded, but here
// a container found inside itself is an error.
void Value::writeJson(std::string& out, std::vector<const void*>& open) const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            out += "null";
            return;
        case Kind::Boolean:
            out += asBoolean() ? "true" : "false";
            return;
        case Kind::Number:
            // JSON has no form for NaN or the infinities, so they are written as null.
            if (std::isfinite(asNumber()))
                appendNumber(out, asNumber());
            else
                out += "null";
            return;
        case Kind::Text:
            writeJsonText(out, asText());
            return;
        case Kind::Date: {
            LocalTime t;
            // No clock is passed, so the fields are in UTC, which is what the closing Z states. An
            // invalid date becomes null.
            if (!localTimeOf(asDate(), nullptr, t)) {
                out += "null";
                return;
            }
            char buf[48];
            // Years outside 0 to 9999 take a sign and six digits, the extended form of ISO 8601:
            // 12027 becomes "+012027".
            const int len =
                t.year >= 0 && t.year <= 9999
                    ? std::snprintf(buf, sizeof buf, "\"%04d-%02d-%02dT%02d:%02d:%02d.%03dZ\"", t.year,
                                    t.month, t.day, t.hour, t.minute, t.second, t.millisecond)
                    : std::snprintf(buf, sizeof buf, "\"%c%06d-%02d-%02dT%02d:%02d:%02d.%03dZ\"",
                                    t.year < 0 ? '-' : '+', std::abs(t.year), t.month, t.day, t.hour,
                                    t.minute, t.second, t.millisecond);
            out.append(buf, static_cast<std::size_t>(len));
            return;
        }
        case Kind::Bytes: {
            // Bytes are written as an array of numbers, so reading them back gives a list and not
            // a byte array.
            out += '[';
            bool first = true;
            for (const auto b : asBytes()) {
                if (!first) out += ',';
                first = false;
                out += std::to_string(b);
            }
            out += ']';
            return;
        }
        default:
            break;
    }
    const void* id = identity();
    if (std::find(open.begin(), open.end(), id) != open.end())
        throw Error("Value holds itself and cannot be written as JSON");
    open.push_back(id);
    bool first = true;
    if (isList()) {
        out += '[';
        for (const Value& element : asList()) {
            if (!first) out += ',';
            first = false;
            element.writeJson(out, open);
        }
        out += ']';
    } else {
        out += '{';
        for (const auto& [key, member] : asObject()) {
            // An undefined member is left out together with its key. In a list it is written as
            // null instead, since leaving it out would shift the elements after it.
            if (member.isUndefined()) continue;
            if (!first) out += ',';
            first = false;
            writeJsonText(out, key);
            out += ':';
            member.writeJson(out, open);
        }
        out += '}';
    }
    // Removed again, so that a container held in two places side by side is written twice and not
    // taken for a cycle.
    open.pop_back();
}

}  // namespace platform::core
