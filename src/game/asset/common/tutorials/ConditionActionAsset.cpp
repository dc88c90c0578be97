/*
 * Adds no reading of its own: the fields are filled by the ConditionAsset constructor it forwards
 * to.
 */
#include "game/asset/common/tutorials/ConditionActionAsset.h"

namespace game {

ConditionActionAsset::ConditionActionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                           const Location& locationPrefix)
    : ConditionAsset(std::move(env), std::move(source), locationPrefix) {}

}  // namespace game
