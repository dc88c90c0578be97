#pragma once

#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// A text that may hold template expressions and "%" directives, rendered on demand.
class TextItem {
public:
    using Value = platform::core::Value;

    virtual ~TextItem() = default;
    // The template evaluated with `dict` as the first place to look names up, then the
    // result formatted with `args`.
    virtual std::string renderEx(const Value& dict, const std::vector<Value>& args = {}) const = 0;
    std::string render(const std::vector<Value>& args = {}) const { return renderEx(Value(), args); }
};

}  // namespace game
