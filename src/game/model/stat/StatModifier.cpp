/*
 * Builds a modifier around its definition and refuses null, since the accessors dereference it
 * unchecked.
 */
#include "game/model/stat/StatModifier.h"

#include "platform/core/Error.h"

namespace game {

StatModifier::StatModifier(std::shared_ptr<StatModifierAsset> asset) : _asset(std::move(asset)) {
    if (!_asset) throw platform::core::Error("StatModifier: no modifier definition");
}

}  // namespace game
