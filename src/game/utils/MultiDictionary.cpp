/*
 * Answers key lookups by asking the sources in order and then the parent. Reading and testing a
 * key share one search, so they agree on which source answers. No result is cached, so a change in
 * a shared source list shows at the next call.
 */
#include "game/utils/MultiDictionary.h"

#include <algorithm>

#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Value;

namespace {

bool sourceHas(const MultiDictionary::Source& source, std::string_view key) {
    // A value that is not an object counts as having no keys, and so does a null typed source
    // below.
    if (const auto* value = std::get_if<Value>(&source)) return value->isObject() && value->has(key);
    const auto& typed = std::get<std::shared_ptr<const DictionarySource>>(source);
    return typed && typed->hasMember(key);
}

// Call it only after sourceHas has said yes for the same key: the typed pointer is dereferenced
// here without a test.
Value sourceGet(const MultiDictionary::Source& source, std::string_view key) {
    if (const auto* value = std::get_if<Value>(&source)) return value->get(key);
    return std::get<std::shared_ptr<const DictionarySource>>(source)->member(key);
}

}  // namespace

// A null list becomes an empty one even with dynamicSources, so _sources is never null and the
// loops need no check.
MultiDictionary::MultiDictionary(std::shared_ptr<Sources> sources, bool dynamicSources)
    : _sources(dynamicSources && sources ? std::move(sources)
                                         : std::make_shared<Sources>(sources ? *sources : Sources{})) {}

// The result points into the list, so use it before anything is appended: growth of the vector can
// move its elements.
const MultiDictionary::Source* MultiDictionary::sourceWith(std::string_view key) const {
    for (const auto& source : *_sources)
        if (sourceHas(source, key)) return &source;
    return nullptr;
}

Value MultiDictionary::get(std::string_view key) const {
    if (const Source* source = sourceWith(key)) return sourceGet(*source, key);
    if (_parent && _parent->hasMember(key)) return _parent->member(key);
    return {};
}

bool MultiDictionary::has(std::string_view key) const {
    return sourceWith(key) != nullptr || (_parent && _parent->hasMember(key));
}

bool MultiDictionary::remove(std::string_view) {
    return false;
}

std::vector<std::string> MultiDictionary::keys() const {
    std::vector<std::string> keys;
    // The linear search keeps the order of first appearance, at a cost that grows with the square
    // of the number of keys.
    const auto add = [&keys](const std::string& key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    const auto addTyped = [&add](const std::shared_ptr<const DictionarySource>& typed) {
        if (typed)
            for (const auto& name : typed->memberNames()) add(name);
    };
    for (const auto& source : *_sources) {
        if (const auto* value = std::get_if<Value>(&source)) {
            if (value->isObject())
                for (const auto& [key, member] : value->asObject()) add(key);
        } else {
            addTyped(std::get<std::shared_ptr<const DictionarySource>>(source));
        }
    }
    addTyped(_parent);
    return keys;
}

}  // namespace game
