#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/cases/QuestAsset.h"

namespace game {

class CaseAsset;

// The story quests of a case ("quest" of the case's project file), in story order,
// under the case's location: a quest's location is [case id, quest id].
class QuestAssetList : public AssetStorage {
public:
    QuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                   const CaseAsset& caseAsset);

    std::shared_ptr<QuestAsset> getQuest(const std::string& name) const { return getAs<QuestAsset>(name); }
};

}  // namespace game
