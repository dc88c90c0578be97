/*
 * Builds every "minigame" element as hexagon settings, whichever game it describes, so callers
 * select by name.
 */
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"

namespace game {

MinigameHexagonAssetList::MinigameHexagonAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                                   const Value& source)
    : AssetStorage(env, source, "minigame", kind<MinigameHexagonAsset>()) {}

}  // namespace game
