/*
 * Ties the storage to the `replic` key, keeping the lines under the interview's location.
 */
#include "game/asset/common/interviews/ReplicAssetList.h"

namespace game {

ReplicAssetList::ReplicAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                                 const Location& location)
    : AssetStorage(env, source, "replic", kind<ReplicAsset>(), location) {}

}  // namespace game
