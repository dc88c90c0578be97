#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/minigames/MinigameAsset.h"
#include "game/asset/common/minigames/MinigameHexagonRoomAsset.h"

namespace game {

// The hexagon game's settings: the locations it can be played in.
class MinigameHexagonAsset : public MinigameAsset {
public:
    MinigameHexagonAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                         const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::vector<std::shared_ptr<MinigameHexagonRoomAsset>>& rooms() const { return _rooms; }
    // The first entry of that location; none when there is none.
    std::shared_ptr<MinigameHexagonRoomAsset> getRoomAsset(const std::string& roomName) const;

private:
    std::vector<std::shared_ptr<MinigameHexagonRoomAsset>> _rooms;
};

}  // namespace game
