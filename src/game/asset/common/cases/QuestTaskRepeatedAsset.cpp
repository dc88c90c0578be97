/*
 * Adds the repetition count to the common task data; a task that gives no count asks for one.
 */
#include "game/asset/common/cases/QuestTaskRepeatedAsset.h"

namespace game {

QuestTaskRepeatedAsset::QuestTaskRepeatedAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _count(getFirstInt("count", 1)) {}

}  // namespace game
