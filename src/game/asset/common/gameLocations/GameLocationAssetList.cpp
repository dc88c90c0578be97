/*
 * Ties the storage to the `gameLocation` key and passes on the case's location, under which the
 * records are kept.
 */
#include "game/asset/common/gameLocations/GameLocationAssetList.h"

namespace game {

GameLocationAssetList::GameLocationAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                             const Value& source, const Location& location)
    : AssetStorage(env, source, "gameLocation", kind<GameLocationAsset>(), location) {}

}  // namespace game
