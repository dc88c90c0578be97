/*
 * Builds one power-up for each power-up record, keeps them in a map keyed by the record, and ties
 * their active triggers to their locking groups. Injection must precede registration, which uses
 * the kept injector and the item list.
 */
#include "game/model/powerUPs/PowerUPs.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/BasePowerUPImpl.h"
#include "game/utils/trigger/Trigger.h"
#include "game/utils/trigger/TriggerOrEmitter.h"

namespace game {

PowerUPs::PowerUPs() = default;
PowerUPs::~PowerUPs() = default;

void PowerUPs::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_items);
}

void PowerUPs::register_() {
    for (const auto& record : _items->getItemAssetsByType(POWER_UP_TYPE)) {
        const auto asset = std::dynamic_pointer_cast<PowerUPAsset>(record);
        // Skips records of another class and those already built, so registering again keeps the
        // existing power-ups and adds only new ones.
        if (!asset || _powerUPs.count(asset)) continue;
        const auto impl = std::dynamic_pointer_cast<BasePowerUPImpl>(asset->powerUPType().createImpl(asset));
        _powerUPs[asset] = impl;
        _injector->injectInto(impl);
        impl->register_();
        // A record without a locking group joins no trigger; records naming the same group connect
        // to the same one.
        if (asset->lockingGroup()) getGroupTrigger(*asset->lockingGroup())->connect(impl->activeTrigger());
    }
}

std::shared_ptr<PowerUP> PowerUPs::getPowerUP(const std::shared_ptr<PowerUPAsset>& asset) const {
    const auto found = _powerUPs.find(asset);
    return found == _powerUPs.end() ? nullptr : found->second;
}

std::shared_ptr<PowerUP> PowerUPs::getPowerUpByItem(const std::string& name) const {
    for (const auto& [asset, powerUp] : _powerUPs)
        if (asset->id().value_or("") == name) return powerUp;
    return nullptr;
}

const std::shared_ptr<TriggerOrEmitter>& PowerUPs::getGroupTrigger(const std::string& id) {
    // The lookup inserts an empty entry for a new id, which is filled at once. Later insertions
    // into the map leave the returned reference valid.
    auto& trigger = _groups[id];
    if (!trigger) trigger = std::make_shared<TriggerOrEmitter>();
    return trigger;
}

}  // namespace game
