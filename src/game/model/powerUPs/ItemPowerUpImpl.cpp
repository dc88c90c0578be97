/*
 * Joins a power-up to a stock item built from the same record: the item answers what is shown,
 * priced, given and taken, while the record supplies the type name a use dispatches and the
 * default value. Injection has to come first, because the item and the notification are set only
 * there and the forwarding methods dereference the item without a check.
 */
#include "game/model/powerUPs/ItemPowerUpImpl.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/notify/NtfAnimatePowerUp.h"

namespace game {

ItemPowerUpImpl::ItemPowerUpImpl(std::shared_ptr<PowerUPAsset> asset) : BasePowerUPImpl(std::move(asset)) {}

ItemPowerUpImpl::~ItemPowerUpImpl() = default;

void ItemPowerUpImpl::inject(platform::mvc::Injector& in) {
    BasePowerUPImpl::inject(in);
    in.fill(_ntfAnimatePowerUp);
    _item = std::make_shared<InventoryItemIml>(asset());
    // The item gets its own dependencies before it is registered, so its registration can already
    // use them.
    in.injectInto(_item);
    _item->register_();
}

void ItemPowerUpImpl::remove() {
    // A power-up that was never injected has no item, and removing it does nothing here. The
    // pointer is kept afterwards.
    if (_item) _item->remove();
}

void ItemPowerUpImpl::execute() {
    _ntfAnimatePowerUp->dispatch(asset()->powerUPType().name(), false);
}

std::string ItemPowerUpImpl::name() const {
    return _item->name();
}
std::string ItemPowerUpImpl::imageSource() const {
    return _item->imageSource();
}
std::string ItemPowerUpImpl::displayName() const {
    return _item->displayName();
}
std::string ItemPowerUpImpl::description() const {
    return _item->description();
}
bool ItemPowerUpImpl::exists() const {
    return _item->exists();
}
int32_t ItemPowerUpImpl::amount() const {
    return _item->amount();
}
const BuyAttemptResult& ItemPowerUpImpl::attemptResult() const {
    return _item->attemptResult();
}
int32_t ItemPowerUpImpl::give(int32_t count) {
    return _item->give(count);
}
int32_t ItemPowerUpImpl::take(int32_t count) {
    return _item->take(count);
}
std::string ItemPowerUpImpl::currency() const {
    return _item->currency();
}
int32_t ItemPowerUpImpl::price() const {
    return _item->price();
}
int32_t ItemPowerUpImpl::defaulValue() const {
    return asset()->defaultValue();
}

}  // namespace game
