/*
 * Builds on the general quest and reads one further optional text, which the character, daily and
 * repeated quests inherit through this class.
 */
#include "game/asset/common/sideQuests/SideQuestAsset.h"

#include "game/utils/StaticConstSheet.h"

namespace game {

SideQuestAsset::SideQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : QuestAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _unlockAfterType(getFirst(StaticConstSheet::UNLOCK_AFTER_TYPE)) {}

}  // namespace game
