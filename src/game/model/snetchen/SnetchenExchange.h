#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}

namespace game {

class InventoryItemAsset;
class ItemsController;
class NtfSnetchenItemPurchased;
class SnetchenAsset;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;

// The trade of one exchange point: what it asks (the first "interactItem" entry: an item,
// or "snetchen_soft_currency" / "snetchen_hard_currency" for the balances), how much of it
// the player holds, how many times over the player can pay now, and the exchange itself.
class SnetchenExchange {
public:
    explicit SnetchenExchange(std::shared_ptr<SnetchenAsset> snetchen);
    ~SnetchenExchange();

    void inject(platform::mvc::Injector& in);

    const std::shared_ptr<SnetchenAsset>& snetchen() const { return _snetchen; }
    // "" when the point asks for nothing.
    const std::string& requestedName() const { return _requested; }
    // The item record of the request; none when the catalogue has no such item.
    std::shared_ptr<InventoryItemAsset> requestedRecord() const;
    int32_t asked() const { return _asked; }
    int32_t have() const;
    // How many times over the player can pay now: have ÷ asked, cut; 0 when nothing is asked.
    int32_t maximum() const;
    // Down to the maximum, then up to 1.
    int32_t clamp(int32_t multiplier) const;

    // `times` passes inside the change-log case "snetchen_exchange" with the point's id:
    // each announces the purchase, then, while the player still holds what is asked (read
    // again each pass), pays it and adds one draw of the point's drops (locked items never
    // drop). A pass that can no longer pay adds nothing.
    void exchange(int32_t times);

private:
    bool pay();
    void drop();

    std::shared_ptr<SnetchenAsset> _snetchen;
    std::string _requested;
    int32_t _asked = 0;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfSnetchenItemPurchased> _purchased;
};

}  // namespace game
