#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

class QuestAsset;

// The tasks of a quest ("task"), each read by the record class of its own kind, under
// the quest's location.
class QuestTaskAssetList : public AssetStorage {
public:
    QuestTaskAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                       const QuestAsset& questAsset);

    std::shared_ptr<QuestTaskAsset> getTask(const std::string& name) const {
        return getAs<QuestTaskAsset>(name);
    }
};

}  // namespace game
