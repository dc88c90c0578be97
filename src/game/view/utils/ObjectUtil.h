#pragma once

#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// Keys and an indented text dump of a value, for tracing.
class ObjectUtil {
public:
    // The members of an object in their order, the indices of a list; none otherwise.
    static std::vector<std::string> keys(const platform::core::Value& hash);
    // One line a key: the indent, the key, ": " and the value; a non-empty list or
    // object is named in brackets and dumped below with the indent factory put in front
    // of the indent. An empty list or object is "[Empty Array]" / "[Empty Object]".
    static std::string traceObject(const platform::core::Value& obj, const std::string& indent = "-> ",
                                   const std::string& indentFactory = "-");
};

}  // namespace game
