/*
 * Collects entries in a value object and copies them into a new object at each build, so entries
 * appended later do not appear in objects built earlier.
 */
#include "game/utils/DictionaryBuilder.h"

#include <utility>

namespace game {

DictionaryBuilder& DictionaryBuilder::append(std::string_view key, Value value) {
    _entries.set(key, std::move(value));
    return *this;
}

platform::core::Value DictionaryBuilder::build() const {
    Value object = Value::object();
    for (const auto& [key, value] : _entries) object.set(key, value);
    return object;
}

}  // namespace game
