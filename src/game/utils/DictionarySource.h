#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// An object whose readable accessors act as named members of a dictionary (the
// environment offers its `language`, `data_root`, ... this way).
class DictionarySource {
public:
    virtual ~DictionarySource() = default;

    virtual bool hasMember(std::string_view name) const = 0;
    // Absent for a name it does not have.
    virtual platform::core::Value member(std::string_view name) const = 0;
    // Accessor names in a fixed order. An accessor whose value is itself a layered
    // dictionary is not listed.
    virtual std::vector<std::string> memberNames() const = 0;
};

}  // namespace game
