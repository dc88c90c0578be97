#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class AudioPlayer;
class InventoryItemIml;
class NtfBuyTransactionTestClass;
class TutorialStep;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;
class WindowsList;

// A request to buy items (one entry per unit). It can be paid when every item says it can
// be bought and neither the "soft" nor the "hard" sum passes its balance. Then the
// purchase waits for the next transaction, which the accept dialog sends (with the show
// flag) or which is sent at once: each entry received is bought in its own change-log case
// "item_buyed", with the buy sound, its price spent and one unit given. When it cannot be
// paid, the dialog still asks (its accept leads to the bank), or without the show flag an
// empty transaction answers at once and the bank opens on the first item's currency.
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

private:
    bool canPay(const Items& items) const;
    void listenSpending(const Items& items);
    void listenBank(const Items& items);
    void openAccept(const Items& items, const platform::core::Value& countPanel);

    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
};

}  // namespace game
