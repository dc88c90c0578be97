/*
 * Hands the storage base the key, item type and location prefix with which it builds the daily
 * quests.
 */
#include "game/asset/common/sideQuests/DailyQuestAssetList.h"

#include "game/utils/StaticConstSheet.h"

namespace game {

DailyQuestAssetList::DailyQuestAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "dailyQuest", kind<DailyQuestAsset>(),
                   {Value(StaticConstSheet::DAILY_CASE)}) {}

}  // namespace game
