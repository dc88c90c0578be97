#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A location in which the hexagon game can be played, with the archive of its picture
// there.
class MinigameHexagonRoomAsset : public AssetItem {
public:
    MinigameHexagonRoomAsset(std::shared_ptr<AssetEnvironment> env, Value source);

    // The location's id (the entry's `id` key).
    const std::optional<std::string>& roomName() const { return _roomName; }
    const std::optional<std::string>& src() const { return _src; }

private:
    std::optional<std::string> _roomName;
    std::optional<std::string> _src;
};

}  // namespace game
