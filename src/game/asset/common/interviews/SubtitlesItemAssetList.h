#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/interviews/SubtitlesItemAsset.h"

namespace game {

// The lines of a subtitle track ("subItem"), in the order in which they are shown.
class SubtitlesItemAssetList : public AssetStorage {
public:
    SubtitlesItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<SubtitlesItemAsset> getSubtitlesAsset(const std::string& name) const {
        return getAs<SubtitlesItemAsset>(name);
    }
};

}  // namespace game
