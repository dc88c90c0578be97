/*
 * Ties the storage to the `event` key and the `GameEventAsset` kind.
 */
#include "game/asset/common/events/GameEventsAssetList.h"

namespace game {

GameEventsAssetList::GameEventsAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "event", kind<GameEventAsset>()) {}

}  // namespace game
