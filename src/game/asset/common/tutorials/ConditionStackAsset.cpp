/*
 * Reads the common condition fields through ConditionAsset first, then its own "index", which is 0
 * when absent.
 */
#include "game/asset/common/tutorials/ConditionStackAsset.h"

namespace game {

ConditionStackAsset::ConditionStackAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                         const Location& locationPrefix)
    : ConditionAsset(std::move(env), std::move(source), locationPrefix), _index(getFirstInt("index", 0)) {}

}  // namespace game
