/*
 * Wraps one video's subtitle track; its lines come from the track's own record, read back from the
 * base after the move.
 */
#include "game/asset/common/interviews/SubtitlesAsset.h"

namespace game {

SubtitlesAsset::SubtitlesAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _subtitles(std::make_shared<SubtitlesItemAssetList>(this->env(), this->source())) {}

}  // namespace game
