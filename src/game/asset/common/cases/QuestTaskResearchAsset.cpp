/*
 * Adds the target to the common task data; it stays an empty optional when the entry names none.
 */
#include "game/asset/common/cases/QuestTaskResearchAsset.h"

namespace game {

QuestTaskResearchAsset::QuestTaskResearchAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _target(getFirst("target")) {}

}  // namespace game
