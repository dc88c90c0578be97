#pragma once

#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace game {

// A game-server answer as the client reads it: one JSON object whose `data` holds the
// result, or whose `error` says why the call was refused.
class ServerAnswer {
public:
    // The answer, or none when the text is not a JSON object.
    static std::optional<ServerAnswer> parse(const std::string& text);

    // The answer carries an `error` member.
    bool isError() const { return !_root.get("error").isNullish(); }
    // `error.code` as text ("" when there is none).
    std::string errorCode() const;
    // `data` (absent when missing).
    platform::core::Value data() const { return _root.get("data"); }
    const platform::core::Value& root() const { return _root; }

private:
    explicit ServerAnswer(platform::core::Value root) : _root(std::move(root)) {}

    platform::core::Value _root;
};

}  // namespace game
