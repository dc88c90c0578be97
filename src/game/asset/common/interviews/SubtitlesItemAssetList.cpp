/*
 * Ties the storage to the `subItem` key, the lines nested inside one subtitle track.
 */
#include "game/asset/common/interviews/SubtitlesItemAssetList.h"

namespace game {

SubtitlesItemAssetList::SubtitlesItemAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                               const Value& source)
    : AssetStorage(env, source, "subItem", kind<SubtitlesItemAsset>()) {}

}  // namespace game
