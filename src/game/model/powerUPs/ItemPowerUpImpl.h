#pragma once

#include <memory>
#include <string>

#include "game/model/inventory/IItemInfo.h"
#include "game/model/inventory/IUsableItem.h"
#include "game/model/powerUPs/BasePowerUPImpl.h"

namespace game {

class InventoryItemIml;
class NtfAnimatePowerUp;

// A power-up backed by its inventory item: what a window shows of it and the player's
// stock come from the item object it builds, injects and registers once injected. A use
// stops the pulse of the power-up's slot.
class ItemPowerUpImpl : public BasePowerUPImpl, public IItemInfo, public IUsableItem {
public:
    explicit ItemPowerUpImpl(std::shared_ptr<PowerUPAsset> asset);
    ~ItemPowerUpImpl() override;

    void inject(platform::mvc::Injector& in) override;
    void remove() override;
    void execute() override;

    PropertyChangedSignal& propertyChangedSignal() override {
        return BasePowerUPImpl::propertyChangedSignal();
    }

    std::string name() const override;
    std::string imageSource() const override;
    std::string displayName() const override;
    std::string description() const override;
    bool exists() const override;
    int32_t amount() const override;
    const BuyAttemptResult& attemptResult() const override;
    int32_t give(int32_t count) override;
    int32_t take(int32_t count) override;
    std::string currency() const override;
    int32_t price() const override;

    const std::shared_ptr<InventoryItemIml>& item() const { return _item; }
    int32_t defaulValue() const;

protected:
    NtfAnimatePowerUp& ntfAnimatePowerUp() const { return *_ntfAnimatePowerUp; }

private:
    std::shared_ptr<InventoryItemIml> _item;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
};

}  // namespace game
