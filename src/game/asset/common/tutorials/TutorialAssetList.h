#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/tutorials/TutorialAsset.h"

namespace game {

// The tutorials ("tutorial" of the common project file).
class TutorialAssetList : public AssetStorage {
public:
    TutorialAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    // The tutorial of that id, or none.
    std::shared_ptr<TutorialAsset> getCase(const std::string& name) const {
        return getAs<TutorialAsset>(name);
    }
};

}  // namespace game
