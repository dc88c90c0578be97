/*
 * Adds a whole-number grade to what the side quest reads; a daily quest whose data gives no grade
 * counts as grade 1.
 */
#include "game/asset/common/sideQuests/DailyQuestAsset.h"

#include "game/utils/StaticConstSheet.h"

namespace game {

DailyQuestAsset::DailyQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix, const Arguments& customArgs)
    : SideQuestAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _grade(getFirstInt(StaticConstSheet::GRADE, 1)) {}

}  // namespace game
