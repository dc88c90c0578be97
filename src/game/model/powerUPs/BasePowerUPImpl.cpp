/*
 * Sets up the shared base of the power-ups: it takes over the record, creates the trigger, and
 * injects nothing.
 */
#include "game/model/powerUPs/BasePowerUPImpl.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/utils/trigger/Trigger.h"

namespace game {

BasePowerUPImpl::BasePowerUPImpl(std::shared_ptr<PowerUPAsset> asset)
    : _asset(std::move(asset)), _activeTrigger(std::make_shared<Trigger>()) {}

BasePowerUPImpl::~BasePowerUPImpl() = default;

void BasePowerUPImpl::inject(platform::mvc::Injector&) {}

}  // namespace game
