#pragma once

#include <memory>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/tutorials/TutorialStepAsset.h"

namespace game {

class TutorialAsset;

// The steps of a tutorial ("step"), run in list order, under the tutorial's location;
// each step is handed the tutorial's id.
class TutorialStepAssetList : public AssetStorage {
public:
    TutorialStepAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                          const TutorialAsset& tutorialAsset);
};

}  // namespace game
