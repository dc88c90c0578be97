#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/cases/CaseAsset.h"

namespace game {

// The cases of the story ("case" of the common project file), in story order.
class CaseAssetList : public AssetStorage {
public:
    CaseAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<CaseAsset> getCase(const std::string& name) const { return getAs<CaseAsset>(name); }
};

}  // namespace game
