#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// An answer the player may pick in a phone chat, and the message the contact sends
// after it (none ends the chat).
class AnswerAsset : public AssetItem {
public:
    AnswerAsset(std::shared_ptr<AssetEnvironment> env, Value source);

    const std::optional<std::string>& next() const { return _next; }

private:
    std::optional<std::string> _next;
};

}  // namespace game
