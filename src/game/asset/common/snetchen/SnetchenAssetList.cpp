/*
 * Loads the "snetchen" entries and, unlike the quest lists, passes no location prefix.
 */
#include "game/asset/common/snetchen/SnetchenAssetList.h"

namespace game {

SnetchenAssetList::SnetchenAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "snetchen", kind<SnetchenAsset>()) {}

}  // namespace game
