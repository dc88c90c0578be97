/*
 * Ties the storage to the `town` key and the `TownAsset` kind.
 */
#include "game/asset/common/gameLocations/TownAssetStorage.h"

namespace game {

TownAssetStorage::TownAssetStorage(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "town", kind<TownAsset>()) {}

}  // namespace game
