#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class BuyAttemptResult;
class InventoryItemIml;
class NtfBuyTransactionTestClass;
class TutorialStep;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;
class WaitingBuyRequest;
class WindowsList;

// A request to buy items (one entry per unit). The price check walks the entries in order,
// adding each price to its currency's sum: an entry not for sale (a currency other than
// "soft" or "hard") ends the walk as INVENTORY_LIMIT, one its balance does not cover ends
// it as FEW_CURRENCY; then a sum above its balance makes the request FEW_CURRENCY
// whatever the walk gave. A request that can be paid waits for the next transaction,
// which the accept dialog sends (with the show flag) or which is sent at once: each entry
// received is bought in its own change-log case "item_buyed", with the buy sound, its
// price spent and one unit given. One that cannot be paid still asks with the dialog (its
// accept leads to the bank), or without the show flag an empty transaction answers at
// once and the bank opens on the first item's currency. An entry not for sale ends the
// request silently. While a request waits for its dialog, a new one is refused.
//
// A transaction is a list of the item names bought, one per unit.
class BuyItem {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/BuyItem.mp3";
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";

    using Items = std::vector<std::shared_ptr<InventoryItemIml>>;

    void inject(platform::mvc::Injector& in);
    void execute(const Items& items, bool showWindow, const std::shared_ptr<TutorialStep>& step,
                 const platform::core::Value& countPanel);

    // The price check of a request against the two balances.
    static const BuyAttemptResult& priceCheck(const Items& items, int64_t softBalance, int64_t hardBalance);

private:
    platform::mvc::Connection listenSpending(const Items& items);
    platform::mvc::Connection listenBank(const Items& items);
    void openAccept(const Items& items, const platform::core::Value& countPanel,
                    platform::mvc::Connection answer);

    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
    std::shared_ptr<WaitingBuyRequest> _waiting;
};

}  // namespace game
