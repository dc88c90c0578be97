#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/utils/DictionarySource.h"
#include "platform/core/Value.h"

namespace game {

// A read-only dictionary over an ordered list of sources and an optional parent that
// is asked last. A source is an object value (its own members count) or a typed
// object (its accessors count). The first source that has a key gives its value.
class MultiDictionary : public DictionarySource {
public:
    using Source = std::variant<platform::core::Value, std::shared_ptr<const DictionarySource>>;
    using Sources = std::vector<Source>;

    // With `dynamicSources` the dictionary reads the caller's list itself, so sources
    // appended to it later take part; otherwise it keeps a copy of the list.
    explicit MultiDictionary(std::shared_ptr<Sources> sources, bool dynamicSources = false);

    const std::shared_ptr<const DictionarySource>& parent() const { return _parent; }
    void setParent(std::shared_ptr<const DictionarySource> parent) { _parent = std::move(parent); }

    // The value of the first source that has the key; absent when none has it.
    platform::core::Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    // Keys cannot be deleted: answers false and changes nothing.
    bool remove(std::string_view key);
    // Every key once, at its first appearance, sources in order and the parent last.
    std::vector<std::string> keys() const;

    bool hasMember(std::string_view name) const override { return has(name); }
    platform::core::Value member(std::string_view name) const override { return get(name); }
    std::vector<std::string> memberNames() const override { return keys(); }

private:
    const Source* sourceWith(std::string_view key) const;

    std::shared_ptr<Sources> _sources;
    std::shared_ptr<const DictionarySource> _parent;
};

}  // namespace game
