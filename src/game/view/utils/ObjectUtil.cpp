/*
 * Turns a value tree into readable text by recursion, one "key: value" entry per member. Lists go
 * through the same path as objects, with their indices as keys. Only containers that have members
 * are descended into, and each level puts indentFactory in front of the indent.
 */
#include "game/view/utils/ObjectUtil.h"

#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Value;

namespace {

// A value without members of its own: null, or its text.
std::string plainText(const Value& value) {
    return value.isNullish() ? "null" : value.toText();
}

}  // namespace

std::vector<std::string> ObjectUtil::keys(const Value& hash) {
    std::vector<std::string> found;
    if (hash.isObject()) {
        for (const auto& [key, value] : hash.asObject()) found.push_back(key);
    } else if (hash.isList()) {
        for (std::size_t i = 0; i < hash.size(); ++i) found.push_back(std::to_string(i));
    }
    return found;
}

std::string ObjectUtil::traceObject(const Value& obj, const std::string& indent,
                                    const std::string& indentFactory) {
    // An empty indent drops the line break too: members a = 1 and b = 2 give "a: 1b: 2".
    const std::string lineStart = indent.empty() ? "" : "\n" + indent;
    std::string out;
    for (const auto& key : keys(obj)) {
        // List keys were made from indices by keys(), so they convert back to numbers.
        const Value value = obj.isList() ? obj.at(std::stoul(key)) : obj.get(key);
        out += lineStart + key + ": ";
        if (value.isText()) {
            out += "\"" + value.asText() + "\"";
        } else if (value.isBoolean() || value.isNumber()) {
            out += value.toText();
        } else if (keys(value).empty()) {
            out += value.isObject() ? "[Empty Object]" : value.isList() ? "[Empty Array]" : plainText(value);
        } else {
            out += std::string(value.isList() ? "[Array]" : "[Object]") +
                   traceObject(value, indentFactory + indent, indentFactory);
        }
    }
    // Only the outermost value can get here without entries, since the recursion is entered just
    // for values that have keys.
    if (out.empty()) out = "\n" + indent + plainText(obj);
    return out;
}

}  // namespace game
