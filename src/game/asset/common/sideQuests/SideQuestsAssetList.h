#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"

namespace game {

// The side quests ("sideQuest" of the common project file), under "side_case", followed
// by the character quests ("characterQuest") in their order; a character quest whose id
// a side quest already has is left out.
class SideQuestsAssetList : public AssetStorage {
public:
    SideQuestsAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<SideQuestAsset> getSideQuest(const std::string& name) const {
        return getAs<SideQuestAsset>(name);
    }
};

}  // namespace game
