/*
 * Reads a location's id and picture source, both optional and without a fallback.
 */
#include "game/asset/common/minigames/MinigameHexagonRoomAsset.h"

namespace game {

MinigameHexagonRoomAsset::MinigameHexagonRoomAsset(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)), _roomName(getFirst("id")), _src(getFirst("src")) {}

}  // namespace game
