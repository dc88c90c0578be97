#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"

namespace game {

// The exchange points ("snetchen" of the common project file); empty without a source.
class SnetchenAssetList : public AssetStorage {
public:
    SnetchenAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source = Value());

    std::shared_ptr<SnetchenAsset> getSnetchen(const std::string& name) const {
        return getAs<SnetchenAsset>(name);
    }
};

}  // namespace game
