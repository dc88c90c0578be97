/*
 * Puts a record's stat modifiers on their stats and later takes the same objects off. The list
 * filled by registration tells removal what to undo, and the stat list must be injected before
 * registration.
 */
#include "game/model/powerUPs/PowerUPEffect.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/common/stat/StatModifierAsset.h"
#include "game/model/stat/StatController.h"
#include "game/model/stat/StatList.h"
#include "game/model/stat/StatModifier.h"

namespace game {

PowerUPEffect::PowerUPEffect(std::shared_ptr<PowerUPAsset> asset) : _asset(std::move(asset)) {}

PowerUPEffect::~PowerUPEffect() = default;

void PowerUPEffect::inject(platform::mvc::Injector& in) {
    in.fill(_statList);
}

void PowerUPEffect::register_() {
    // A filled list means the effect is already registered, so a repeated call does not add the
    // modifiers twice.
    if (!_modifiers.empty()) return;
    const auto& list = _asset->statModifiersAssetList();
    for (size_t i = 0; list && i < list->size(); ++i) {
        auto modifier = std::make_shared<StatModifier>(list->getStatModifierAssetAt(i));
        _statList->getStat(modifier->stat())->addModifier(this, modifier);
        _modifiers.push_back(std::move(modifier));
    }
}

void PowerUPEffect::remove() {
    for (const auto& modifier : _modifiers)
        _statList->getStat(modifier->stat())->removeModifier(this, modifier);
    // Emptying the list lets the effect be registered again, with newly built modifiers.
    _modifiers.clear();
}

}  // namespace game
