/*
 * Reads typed values out of one JSON object. The readers of a first element start at `firstOf`,
 * which picks the element and decides whether the key counts as missing. The raw, number and flag
 * readers reach it through `rawRead`, which works with references and needs a `rendered` value
 * from the caller to hold a fresh rendering; the text readers call it directly. `destroy` empties
 * the source and ends the scope, so values have to be read before it.
 */
#include "game/asset/common/AssetItem.h"

#include <cmath>

#include "game/asset/common/AssetEnvironment.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

AssetItem::AssetItem(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments&)
    : BaseAssetItem(std::move(env)), _source(std::move(source)) {
    // `raw` may point at `rendered`, which therefore has to live until the location is built.
    Value rendered;
    // The name goes before the id: with {"name": "", "id": "x"} the empty name counts as missing
    // and the record is called "x".
    const Value* raw = &rawRead("name", nullptr, rendered);
    _id = toFirst(*raw);
    if (!_id) {
        raw = &rawRead("id", nullptr, rendered);
        _id = toFirst(*raw);
    }
    // The location is always one longer than its prefix, since a record with neither name nor id
    // adds a null.
    _location.reserve(locationPrefix.size() + 1);
    _location = locationPrefix;
    // A text id shares the source's string.
    _location.push_back(!_id ? Value::null() : raw->isText() ? *raw : Value(*_id));
}

// The scope ends even if others still hold it, and AssetEnvironment::destroy carries on to the
// scopes above.
void AssetItem::destroy() {
    _source = Value();
    _id.reset();
    _location.clear();
    if (_env) _env->destroy();
}

// The texts "0" and "false" are not empty and so count as present, and so does an empty array.
bool AssetItem::isFalseLike(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return !value.asBoolean();
        case Value::Kind::Number:
            return value.asNumber() == 0 || std::isnan(value.asNumber());
        case Value::Kind::Text:
            return value.asText().empty();
        default:
            return false;
    }
}

std::string AssetItem::render(const std::string& text) const {
    return _env->getTextItem(text)->render();
}

namespace {

const Value NOTHING;

// The member, or absent; a reference into the source, so no handle is copied.
const Value& memberOf(const Value& object, std::string_view key) {
    const Value* found = object.find(key);
    return found ? *found : NOTHING;
}

}  // namespace

// The false-like test covers the whole value but not an array's first element: 0 counts as
// missing, while [0] reads as 0. Only the first element is looked at, so [null, 5] is treated like
// []: it throws without a default and gives way to the default when there is one.
const Value* AssetItem::firstOf(std::string_view key, bool hasDefault) const {
    const Value& value = memberOf(_source, key);
    if (isFalseLike(value)) return nullptr;
    const Value* element = &value;
    if (value.isList()) {
        const auto& list = value.asList();
        element = list.empty() ? &NOTHING : &list.front();
    }
    if (element->isNullish()) {
        if (!hasDefault)
            throw platform::core::Error(Formatter::format("Tag %s not found in %s", Value(key), _source));
        return nullptr;
    }
    if (element->isObject()) {
        const Value& inner = memberOf(*element, "value");
        // A false-like `value` leaves the object itself as the result: {"value": 3} reads as 3,
        // {"value": 0} as the whole object. Only one level is opened.
        if (!isFalseLike(inner)) element = &inner;
    }
    return element;
}

namespace {

// One "{" anywhere is enough; no closing brace is looked for. Other texts skip the making of a
// text item.
bool holdsTemplate(const Value& value) {
    return value.isText() && value.asText().find('{') != std::string::npos;
}

}  // namespace

// The reference returned may point into the source, at the default, at `NOTHING` or at `rendered`,
// so it must be used or copied while all of these are alive.
const Value& AssetItem::rawRead(std::string_view key, const Value* defaultValue, Value& rendered) const {
    const Value* first = firstOf(key, defaultValue != nullptr);
    if (!first) return defaultValue ? *defaultValue : NOTHING;
    if (!holdsTemplate(*first)) return *first;
    rendered = Value(render(first->asText()));
    return rendered;
}

Value AssetItem::getRawFirst(std::string_view key) const {
    Value rendered;
    // Returning by value makes the copy before `rendered` goes out of scope.
    return rawRead(key, nullptr, rendered);
}
Value AssetItem::getRawFirst(std::string_view key, const Value& d) const {
    Value rendered;
    return rawRead(key, &d, rendered);
}

// Does not render: it is given either the outcome of `rawRead` or a default, which is to stay as
// written.
std::optional<std::string> AssetItem::toFirst(const Value& raw) const {
    if (raw.isText()) return raw.asText();
    if (raw.isNullish()) return std::nullopt;
    return raw.toText();
}

std::string AssetItem::textOfFirst(const Value& first) const {
    if (!first.isText()) return first.toText();
    const std::string& text = first.asText();
    return text.find('{') != std::string::npos ? render(text) : text;
}

std::optional<std::string> AssetItem::getFirst(std::string_view key) const {
    const Value* first = firstOf(key, false);
    if (!first) return std::nullopt;
    return textOfFirst(*first);
}
std::optional<std::string> AssetItem::getFirst(std::string_view key, const Value& d) const {
    const Value* first = firstOf(key, true);
    if (!first) return toFirst(d);
    return textOfFirst(*first);
}
std::optional<std::string> AssetItem::getFirst(std::string_view key, const char* d) const {
    const Value* first = firstOf(key, true);
    // A string cannot be built from a null pointer, so null becomes "". This overload therefore
    // never gives an empty optional.
    if (!first) return std::string(d ? d : "");
    return textOfFirst(*first);
}
std::optional<std::string> AssetItem::getFirst(std::string_view key, const std::string& d) const {
    const Value* first = firstOf(key, true);
    if (!first) return d;
    return textOfFirst(*first);
}

namespace {

double toNum(const Value& raw) {
    return raw.isNullish() ? 0 : raw.toNumber();
}
int32_t toInt(const Value& raw) {
    return raw.isNullish() ? 0 : raw.toInt32();
}
// Only true itself and the exact text "true" count; 1 and "True" both read as false.
bool toBool(const Value& raw) {
    if (raw.isBoolean()) return raw.asBoolean();
    return raw.isText() && raw.asText() == "true";
}

}  // namespace

double AssetItem::getFirstNum(std::string_view key) const {
    Value rendered;
    return toNum(rawRead(key, nullptr, rendered));
}
double AssetItem::getFirstNum(std::string_view key, const Value& d) const {
    Value rendered;
    return toNum(rawRead(key, &d, rendered));
}
int32_t AssetItem::getFirstInt(std::string_view key) const {
    Value rendered;
    return toInt(rawRead(key, nullptr, rendered));
}
// A plain 0 in the source counts as missing, so with a default of 1 it reads as 1, just like an
// absent key.
int32_t AssetItem::getFirstInt(std::string_view key, const Value& d) const {
    Value rendered;
    return toInt(rawRead(key, &d, rendered));
}
bool AssetItem::getFirstBool(std::string_view key) const {
    Value rendered;
    return toBool(rawRead(key, nullptr, rendered));
}
// A plain false in the source gives way to the default, so with a default of true it reads as
// true; the text "false" is present and reads as false.
bool AssetItem::getFirstBool(std::string_view key, const Value& d) const {
    Value rendered;
    return toBool(rawRead(key, &d, rendered));
}

// Differs from the first-element readers: an empty array gives an empty list instead of failing,
// and an object element is turned to text without looking for its `value`. Empty and null elements
// of an array keep their places, so positions match the source.
std::vector<Value> AssetItem::getPropertyList(std::string_view key,
                                              const std::function<Value(const Value&)>& map) const {
    std::vector<Value> out;
    const Value& value = memberOf(_source, key);
    if (isFalseLike(value)) return out;
    const auto add = [&](const Value& element) {
        // A text element is shared as it is: texts never change.
        Value text = element.isNullish() ? Value::null()
                     : element.isText()  ? element
                                         : Value(element.toText());
        if (text.isText() && text.asText().find('{') != std::string::npos)
            text = Value(render(text.asText()));
        // `map` sees the text after rendering, and it is called for null elements too.
        out.push_back(map ? map(text) : text);
    };
    if (value.isList()) {
        for (const Value& element : value.asList()) add(element);
    } else {
        add(value);
    }
    return out;
}

// Looks only into an object directly under the key, not into an array's first element. A
// false-like member counts as not found, so 0 or "" leads to the default or the failure.
std::optional<std::string> AssetItem::attribute(std::string_view key, std::string_view name) const {
    const Value& value = memberOf(_source, key);
    if (!value.isObject()) return std::nullopt;
    const Value& member = memberOf(value, name);
    if (isFalseLike(member)) return std::nullopt;
    return member.toText();
}

std::string AssetItem::getAttributeFrom(std::string_view key, std::string_view name) const {
    if (auto found = attribute(key, name)) return *found;
    throw platform::core::Error(Formatter::format("Attribute %s not found in %s", Value(name), Value(key)));
}

std::string AssetItem::getAttributeFrom(std::string_view key, std::string_view name,
                                        const std::string& d) const {
    return attribute(key, name).value_or(d);
}

}  // namespace game
