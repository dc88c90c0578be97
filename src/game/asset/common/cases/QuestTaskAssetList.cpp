/*
 * Builds each task record through the task's own kind: makeTask is the factory given to the base
 * storage for the "task" key, with the quest's location as prefix.
 */
#include "game/asset/common/cases/QuestTaskAssetList.h"

#include "game/asset/common/cases/QuestAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"

namespace game {

namespace {

IAssetStorage::Record makeTask(const std::shared_ptr<AssetEnvironment>& env,
                               const platform::core::Value& entry, const AssetItem::Location& location,
                               const AssetItem::Arguments& args) {
    // The kind is read from the raw entry because no record exists yet; an entry without a type
    // passes "" to parce.
    return QuestTaskType::parce(QuestTaskAsset::typeName(entry))
        .createAssetInstance(env, entry, location, args);
}

}  // namespace

QuestTaskAssetList::QuestTaskAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                                       const QuestAsset& questAsset)
    : AssetStorage(env, source, "task", makeTask, questAsset.location()) {}

}  // namespace game
