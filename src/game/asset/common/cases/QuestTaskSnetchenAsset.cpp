/*
 * Adds snetchenName to the common task data, kept as an optional so that an absent name differs
 * from an empty text.
 */
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"

namespace game {

QuestTaskSnetchenAsset::QuestTaskSnetchenAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                               const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _snetchenName(getFirst("snetchenName")) {}

}  // namespace game
