/*
 * Ties the storage to the `subtitles` key and the `SubtitlesAsset` kind.
 */
#include "game/asset/common/interviews/SubtitlesAssetList.h"

namespace game {

SubtitlesAssetList::SubtitlesAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "subtitles", kind<SubtitlesAsset>()) {}

}  // namespace game
