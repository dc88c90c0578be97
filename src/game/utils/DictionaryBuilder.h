#pragma once

#include <string_view>

#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

namespace game {

// Builds key-value objects by chaining: builder.append("a", 1).append("b", 2).build().
// It can be read like the dictionary it builds; entries cannot be removed.
class DictionaryBuilder {
public:
    using Value = platform::core::Value;

    DictionaryBuilder& append(std::string_view key, Value value);
    // A new object with all entries, in the order they were first appended.
    Value build() const;

    Value get(std::string_view key) const { return _entries.get(key); }
    bool has(std::string_view key) const { return _entries.has(key); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    platform::core::ValueObject _entries;
};

}  // namespace game
