/*
 * Reads members of a JSON object by key and turns a missing or wrong value into a core::Error that
 * names its place. The typed readers look a member up through find(), check its kind and report
 * through fail(). Those with a fallback use it only when the key is absent, so a member of the
 * wrong kind, null included, still fails. The object is held by reference and must outlive its
 * reader.
 */
#include "platform/anim/JsonFields.h"

#include <cmath>

#include "platform/core/Error.h"

namespace platform::anim {

namespace {
// Has static lifetime because array() returns a reference, which would dangle if the empty list
// were a local.
const nlohmann::json EMPTY_ARRAY = nlohmann::json::array();
}

JsonFields::JsonFields(const nlohmann::json& value, std::string path)
    : _value(value), _path(std::move(path)) {
    if (!value.is_object()) throw core::Error(_path + ": must be an object");
}

const nlohmann::json* JsonFields::find(std::string_view key) const {
    const auto it = _value.find(key);
    return it == _value.end() ? nullptr : &*it;
}

bool JsonFields::has(std::string_view key) const {
    return find(key) != nullptr;
}

// Never returns, so the callers can use the found pointer right after their checks.
void JsonFields::fail(std::string_view key, const std::string& problem) const {
    throw core::Error(at(key) + ": " + problem);
}

std::string JsonFields::string(std::string_view key) const {
    const auto* v = find(key);
    if (!v) fail(key, "is missing");
    if (!v->is_string()) fail(key, "must be a text");
    return v->get<std::string>();
}

std::string JsonFields::string(std::string_view key, std::string fallback) const {
    return has(key) ? string(key) : fallback;
}

double JsonFields::number(std::string_view key) const {
    const auto* v = find(key);
    if (!v) fail(key, "is missing");
    if (!v->is_number()) fail(key, "must be a number");
    const double d = v->get<double>();
    if (!std::isfinite(d)) fail(key, "must be a finite number");
    return d;
}

double JsonFields::number(std::string_view key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

// Goes through number(), so 3.0 is accepted as 3 while 2.5 is refused. The range test comes before
// the cast, which keeps the cast inside what an int can hold.
int JsonFields::integer(std::string_view key, int min, int max) const {
    const double d = number(key);
    if (d != std::floor(d) || d < min || d > max)
        fail(key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(d);
}

int JsonFields::integer(std::string_view key, int min, int max, int fallback) const {
    return has(key) ? integer(key, min, max) : fallback;
}

bool JsonFields::boolean(std::string_view key, bool fallback) const {
    const auto* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(key, "must be true or false");
    return v->get<bool>();
}

const nlohmann::json& JsonFields::array(std::string_view key) const {
    const auto* v = find(key);
    if (!v) return EMPTY_ARRAY;
    if (!v->is_array()) fail(key, "must be a list");
    return *v;
}

const nlohmann::json& JsonFields::object(std::string_view key) const {
    const auto* v = find(key);
    if (!v) fail(key, "is missing");
    if (!v->is_object()) fail(key, "must be an object");
    return *v;
}

const nlohmann::json& JsonFields::value(std::string_view key) const {
    const auto* v = find(key);
    if (!v) fail(key, "is missing");
    return *v;
}

// The library's own exception is translated here, so callers need to catch only core::Error.
nlohmann::json parseJson(std::string_view text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw core::Error(fileName + " is not valid JSON: " + e.what());
    }
}

}  // namespace platform::anim
