/*
 * Reads answer text without throwing on bad JSON: callers test one optional and treat malformed
 * text like a missing answer.
 */
#include "game/APIDataBase/ServerAnswer.h"

#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

std::optional<ServerAnswer> ServerAnswer::parse(const std::string& text) {
    try {
        Value root = Value::fromJson(text);
        if (!root.isObject()) return std::nullopt;
        return ServerAnswer(std::move(root));
    } catch (const platform::core::Error&) {
        return std::nullopt;
    }
}

std::string ServerAnswer::errorCode() const {
    const Value code = _root.get("error").get("code");
    // A code sent as a number also reads as "".
    return code.isText() ? code.asText() : std::string();
}

}  // namespace game
