#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/interviews/SubtitlesAsset.h"

namespace game {

// The subtitle tracks ("subtitles" of the common project file), one per video.
class SubtitlesAssetList : public AssetStorage {
public:
    SubtitlesAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<SubtitlesAsset> getSubtitlesAsset(const std::string& name) const {
        return getAs<SubtitlesAsset>(name);
    }
};

}  // namespace game
