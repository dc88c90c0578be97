#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/sideQuests/DailyQuestAsset.h"

namespace game {

// The daily quests ("dailyQuest" of the common project file), under "daily_case".
class DailyQuestAssetList : public AssetStorage {
public:
    DailyQuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<DailyQuestAsset> getDailyQuest(const std::string& name) const {
        return getAs<DailyQuestAsset>(name);
    }
};

}  // namespace game
