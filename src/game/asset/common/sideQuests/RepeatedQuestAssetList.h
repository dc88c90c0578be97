#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"

namespace game {

// The repeated quests ("repeatedQuest" of the common project file), under "side_case".
class RepeatedQuestAssetList : public AssetStorage {
public:
    RepeatedQuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<RepeatedQuestAsset> getRepeatedQuest(const std::string& name) const {
        return getAs<RepeatedQuestAsset>(name);
    }
};

}  // namespace game
